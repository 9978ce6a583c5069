#pragma once
// The hall's start-up payload and the records it carries: the server
// switches, the game list with the advert offer, and the ball-game tiles.

#include <cstdint>
#include <optional>
#include <vector>

#include "protocol/messages/account_records.h"
#include "protocol/messages/common_records.h"
#include "protocol/messages/game_list_records.h"

namespace GameMessage {

// The server switches and tuning of the hall.
struct MSGConfigData {
  Text auditVersion;  // the app version under store review
  Text appVersion;    // the newest app version
  Text appUrl;        // and its store address
  bool showInterstitialAds = false;
  std::int32_t interstitialAdsStartRound = 0;
  std::int32_t interstitialAdsIntervalRound = 0;
  bool showOpenScreenAds = false;
  bool showFiveStar = false;
  std::int32_t fiveStarStartRound = 0;
  std::int32_t fiveStarRank = 0;  // the hall reads 0 or less as 2
  std::int32_t triggerCheckIn = 0;
  std::int32_t dropGameOn = 0;
  std::int32_t level2Exp = 0;  // 0 selects the "Round2" level tables
  std::int32_t adCountDownConf = 0;
  bool globalAdSwitch = false;
  std::int32_t scoreAmountPerSecondsLeft = 0;
  bool autoCompleteGame = false;
  bool cardsPosOnTop = false;
  // A payload that omits it means the stand-alone drop game.
  bool dropGameStandalone = true;
  bool showLobbyFreshTab = false;
  std::int32_t hallColorType = 0;
  // Whether players who have ever purchased still get interstitial offers.
  bool showInterstitialAdsForBuyer = false;
  FENNIC_JSON_FIELDS(auditVersion, appVersion, appUrl, showInterstitialAds, interstitialAdsStartRound,
                     interstitialAdsIntervalRound, showOpenScreenAds, showFiveStar, fiveStarStartRound, fiveStarRank,
                     triggerCheckIn, dropGameOn, level2Exp, adCountDownConf, globalAdSwitch,
                     scoreAmountPerSecondsLeft, autoCompleteGame, cardsPosOnTop, dropGameStandalone,
                     showLobbyFreshTab, hallColorType, showInterstitialAdsForBuyer)
  bool operator==(const MSGConfigData&) const = default;
};

// The between-rounds video offer.
struct MSGAdInterstitial2VideoData {
  bool switchStatus = false;
  std::int32_t intervalTime = 0;    // seconds between offers
  std::int32_t oneDayMaxCount = 0;  // offers per day
  std::int32_t reward = 0;          // bonus credits for a watched video
  FENNIC_JSON_FIELDS(switchStatus, intervalTime, oneDayMaxCount, reward)
  bool operator==(const MSGAdInterstitial2VideoData&) const = default;
};

// The game list, in server order, and the video offer.
struct MSGAdvancedGameData {
  std::vector<MSGGameData> msg_game_datas;
  std::optional<MSGAdInterstitial2VideoData> roundInterstitial2Video;
  FENNIC_JSON_FIELDS(msg_game_datas, roundInterstitial2Video)
  bool operator==(const MSGAdvancedGameData&) const = default;
};

// One tile of the ball game's hall. `unit` ("ads", "credits" or
// "bonus_credits") says how the tile lets a player without balls in.
struct MSGSmallGameHall {
  std::int32_t optionId = 0;
  std::int32_t upToValue = 0;
  Text unit;
  std::int32_t unitNumber = 0;
  std::int32_t rewardNumber = 0;
  std::int32_t maxAdsCountOneDay = 0;
  std::int32_t limitBalls = 0;
  FENNIC_JSON_FIELDS(optionId, upToValue, unit, unitNumber, rewardNumber, maxAdsCountOneDay, limitBalls)
  bool operator==(const MSGSmallGameHall&) const = default;
};

// The start-up payload. Records the server left out read as absent, so the
// hall can tell a missing `conf` from one with every switch off.
struct MSGGameBaseData {
  std::vector<MSGUnit> assets;
  std::optional<MSGUserData> baseUserData;
  std::optional<MSGConfigData> conf;
  std::optional<MSGAdvancedGameData> advancedGameData;
  std::vector<MSGSmallGameHall> gameBallConfig;
  // The daily check-in rules, kept as the server sent them.
  Platform::Json::Raw checkInData;
  // Absent and empty differ: without a list the events it names stay off.
  std::optional<std::vector<Text>> triggeredMiniGameActivityKind;
  std::optional<MSGTimeData> baseTimeData;
  Text domain;
  bool purchased = false;
  // Handed on to the analytics reporter as it came.
  Platform::Json::Raw eventObject;
  FENNIC_JSON_FIELDS(assets, baseUserData, conf, advancedGameData, gameBallConfig, checkInData,
                     triggeredMiniGameActivityKind, baseTimeData, domain, purchased, eventObject)
  bool operator==(const MSGGameBaseData&) const = default;
};

}  // namespace GameMessage
