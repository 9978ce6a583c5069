#pragma once
// The typed copy of the user's game-data record: every key this client
// knows, in the record's key order. The member defaults are the values a
// record the server returned empty starts with ("New"); MissingValues() are
// those an existing record that lacks a key reads (the same, except that a
// missing "noviceOptEnable" reads false: players from before the beginner
// lobby never had it).

#include <string>

#include "platform/core/json/json_fields.h"

namespace Hall {

struct MSGCmnGameData {
  double userCreateTime = 0;  // ms time stamp of the first start-up payload
  int todayYear = 1970;
  int todayMonth = 1;
  int todayDay = 1;
  bool noviceGuide = true;
  bool userClubGuide = true;
  int diamondDecimal = 0;  // tenths of a diamond not yet credited, 0-9
  bool appReviews = true;
  double totalRevenue = 0;
  double playerAdRevenue = 0;
  std::string bouncingBall;
  std::string bouncingBallStandalone;
  std::string clubChestsRewarded;
  int dailyAdDiamondAdCount = 0;
  int guideEmitterCount = 0;
  int creditsGamesCount = 0;
  int adGamesCount = 0;
  int totalGamesCount = 0;
  int todayHighestScores = 0;
  int highestGameScores = 0;
  float totalGamesScores = 0;
  std::string gamesCountInfos;
  double gameSharedAdIntervalTime = 0;
  std::string recordHasSeeDetailSeqIds;
  std::string recordUsedChallenge1stSeqIds;
  std::string templeData;
  std::string maginCauldronData;
  std::string monopolyData;
  std::string oceanOdysseyData;
  bool noviceOptEnable = true;
  int gameSkin = 0;
  std::string solitaireThemeData;
  std::string leaderboardsShown;
  std::string roundInterstitial2Video;
  FENNIC_JSON_FIELDS(userCreateTime, todayYear, todayMonth, todayDay, noviceGuide, userClubGuide, diamondDecimal,
                     appReviews, totalRevenue, playerAdRevenue, bouncingBall, bouncingBallStandalone,
                     clubChestsRewarded, dailyAdDiamondAdCount, guideEmitterCount, creditsGamesCount, adGamesCount,
                     totalGamesCount, todayHighestScores, highestGameScores, totalGamesScores, gamesCountInfos,
                     gameSharedAdIntervalTime, recordHasSeeDetailSeqIds, recordUsedChallenge1stSeqIds, templeData,
                     maginCauldronData, monopolyData, oceanOdysseyData, noviceOptEnable, gameSkin,
                     solitaireThemeData, leaderboardsShown, roundInterstitial2Video)
  bool operator==(const MSGCmnGameData&) const = default;

  static MSGCmnGameData NewValues() { return {}; }
  static MSGCmnGameData MissingValues() {
    MSGCmnGameData values;
    values.noviceOptEnable = false;
    return values;
  }
};

}  // namespace Hall
