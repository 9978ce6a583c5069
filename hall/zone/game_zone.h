#pragma once
// The hall's class-wide state: which scene is current, the server switches
// of the start-up payload and what follows from them, the tutorial's end and
// the reward parsing every reward dialog shares. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hall/zone/hall_tips.h"
#include "platform/core/math.h"
#include "platform/ui/texture.h"
#include "protocol/messages/common_records.h"
#include "protocol/messages/game_base_records.h"

namespace Hall {

enum class GameScene { Login = 0, Hall = 1, BouncingBallGame = 2, Ostrel = 5 };

// The hall feature about to send the app to the background.
enum class EApplicationPauseType {
  NONE = 0,
  AppReviews = 1,
  OpenUrl = 2,
  ContactUs = 3,
  PhonePhoto = 4,
  Ad = 6,
  LocationPermission = 7,
  PhoneSettings = 8,
};

// The four amounts a reward list converts to.
struct ConvertedAssets {
  int creditsT = 0;
  int creditsF = 0;
  int diamond = 0;
  int exp = 0;
  bool operator==(const ConvertedAssets&) const = default;
};

struct GameZone {
  static inline bool DEBUG = false;
  static inline bool DEBUG_HTTP = false;
  static inline bool DEBUG_AD = false;
  static inline bool DEBUG_FENNIC = false;
  static inline bool DEBUG_SDK = false;
  static inline bool DEBUG_WEBVIEW = false;
  static inline bool DEBUG_GPS = false;
  static constexpr bool ENABLE_LOG_EVENT = true;
  static inline bool GAME_OUT = false;
  static inline GameScene GameState = GameScene::Login;
  static inline bool ToHallFromLogin = true;
  static inline GameMessage::MSGConfigData fennicGameConfig{};

  static constexpr int Config_Default = -1;
  static constexpr int Config_Disable = 0;
  static constexpr int Config_Enable = 1;
  static inline int DropGameStandalone = Config_Default;
  static inline int HallColorType = -1;
  static inline int UIDataValue = 0;
  static constexpr int FourceSkinDefault = -1;
  static inline int FourceSkin = FourceSkinDefault;

  static constexpr int AdsWaitTime = 10;
  static constexpr int RoundExperience = 20;
  static constexpr int LevelUpRewardDiamonds = 20;
  static constexpr int OneDollarEntryFeeWorthTrophys = 5;
  static constexpr int OneDollarGameWonWorthTrophys = 10;
  static constexpr int ClubsUnlockLevel = 6;
  // A reward flight in the hall opens the top-most currency bar (165).
  static inline bool UseHallTopLastPanel = true;
  static constexpr int ClubCreateCostDiamonds = 100;
  static constexpr int ActivityId_Default = -1;
  static constexpr float PopMaskFade = 0.8f;
  static constexpr int BouncingBallGameLength = 3;
  // The most reward texts GetDetailReward keeps parsed.
  static constexpr std::size_t DetailRewardCacheSize = 256;

  // Scene.
  static bool InHall() { return GameState == GameScene::Hall; }
  static bool InBouncingBallGame() { return GameState == GameScene::BouncingBallGame; }
  static void OutGame() { GAME_OUT = true; }
  // This client hosts only the solitaire app.
  static bool IsOstrelGame() { return true; }
  // The signed-in user's id, as the request manager holds it.
  static std::int32_t FennicUserId();
  static bool IsSelf(std::int32_t playerId) { return playerId == FennicUserId(); }

  // Server switches. A missing `conf` becomes a fresh record (logged).
  static void SetFennicConfig(const GameMessage::MSGConfigData* conf);
  static bool IsAuditVersion(const std::string& appVersion);
  static bool Level2ExpRound2() { return fennicGameConfig.level2Exp == 0; }
  static int CanDailyRewardsRounds() { return fennicGameConfig.triggerCheckIn; }
  static bool RoundsCanDailyRewards(int roundsPlayed) { return roundsPlayed > fennicGameConfig.triggerCheckIn; }
  static int CanDropGameRounds() { return fennicGameConfig.dropGameOn; }
  static bool RoundsCanDropGame(int roundsPlayed) { return roundsPlayed > fennicGameConfig.dropGameOn; }
  static bool AdGameCountDownConfIsGameRoundOver() { return fennicGameConfig.adCountDownConf == 0; }
  static bool GameSharedAdInterval() { return fennicGameConfig.globalAdSwitch; }
  static bool IsDropGameStandalone() { return DropGameStandalone == Config_Enable; }
  static bool IsAppGameHallLobbyWithTab() { return IsOstrelGame(); }
  static bool IsShowLobbyFreshTab() { return fennicGameConfig.showLobbyFreshTab; }
  static bool IsHallColorType1() { return HallColorType == 1; }
  static bool HallWithSmallGame() { return false; }
  // The card collection never opens in this game.
  static bool CardsUnlock() { return false; }

  // Rewards. Experience units are percent of the current level's cost.
  // True when credits, bonus credits or diamonds are given; experience alone
  // or a missing list is false.
  static bool ConvertAssets(const std::vector<GameMessage::MSGUnit>* units, ConvertedAssets& out);
  static bool ConvertAssets(const std::vector<GameMessage::MSGUnit>* units, int levelCost, ConvertedAssets& out);
  // The same for a reward list as JSON text; parsed texts are kept, up to
  // DetailRewardCacheSize of them, the oldest leaving first.
  static bool GetDetailReward(const std::string& rewardJson, ConvertedAssets& out);
  static std::size_t DetailRewardCacheCount();

  // Screens: the input blocker (185, optionally with its loading sign),
  // the blocker with the running sign (186), the loading panel (181) and
  // the tinted shadow (12). Nothing happens before the panel manager exists.
  static void ShowUIMaskEmpty(bool showLoading = false);
  static void CloseUIMaskEmpty();
  static void ShowUIMaskRunning();
  static void CloseUIMaskRunning();
  static void ShowUILoading();
  static void CloseUILoading();
  static void ShowMaskShadows(const Platform::Color& color);
  static void CloseMaskShadows();

  // Messages. While the patching panel is open its own message box shows
  // the tip; otherwise the hall's tip panel, once the hall package is in;
  // before that the tip is dropped (logged). Banners need the hall package.
  static void ShowTipMsg(const std::string& msg, bool isDieMsg = false);
  static void ShowTipMsg(const std::string& msg, std::function<void()> ok, bool isDieMsg = false);
  static void ShowTipMsg(const std::string& title, const std::string& msg, std::function<void()> ok,
                         std::function<void()> cancel, const std::string& okTitle = {},
                         const std::string& cancelTitle = {}, bool isDieMsg = false);
  static void ShowBannerTip(const std::string& msg);
  static bool HallPackageLoaded();

  // Marks the tutorial done in the record and saves it; `call` runs when
  // the save is answered.
  static void UserTutorialCompleted(std::function<void(bool ok)> call = {});
  static void LogEvent(const std::string& eventType, const std::string& eventMark = {});
  // The phone's photo library; on the desktop the photo picker (a dropped
  // file or a typed path). `call` gets the photo; a cancelled pick calls nothing.
  static void OpenPhoneLibrary(std::function<void(std::shared_ptr<const Platform::Texture>)> call);
  // After a match entry, with the games count including this one: the
  // first five games each log their event; true when one was logged.
  static bool LogGameCountEvent(int totalGames);

  // ---- settings (hall/settings/game_zone_settings.cpp) --------------------
  // Pauses the table (GamePause true) and opens the in-game settings.
  static void ShowSettingsInGame(bool isGuide, bool hasTime);
  static void ShowHowPlay(bool isFromHall);
  // The addresses of the settings (AppSettings); OnApplicationPauseType
  // first, as the app goes to the background.
  static void ClickTermsOfUse();
  static void ClickPrivacyPolicy();
  static void ClickGameService();
  // The support e-mail's mailto: address.
  static std::string GameServiceAddress();

  // Makes the user data store see this zone (scene and level tables).
  static void InstallQueries();
  // Back to the state of a fresh process (tests, a new sign-in run).
  static void Reset();
};

}  // namespace Hall
