/*
 * Applies the server configuration to the hall's static state, turns reward lists into amounts,
 * and passes events on to the analytics and social SDKs. SetFennicConfig stores the record that
 * the inline switches read, and ZoneQueries exposes part of that state to the user data store.
 * Reward texts run from GetDetailReward through a bounded cache into ConvertAssets, which takes
 * the experience cost from the user's current level.
 */
#include "hall/zone/game_zone.h"

#include <array>
#include <deque>
#include <unordered_map>

#include "hall/analytics/sdk_manager.h"
#include "hall/images/phone_photo_picker.h"
#include "hall/userdata/data_manager.h"
#include "hall/userdata/game_zone_queries.h"
#include "hall/userdata/keys_helper.h"
#include "hall/userdata/user_exp_data.h"
#include "hall/userdata/user_info.h"
#include "platform/core/json/json_record.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/routine.h"
#include "protocol/requests/fennic_message_mgr.h"

namespace Hall {
namespace {

constexpr std::string_view kTag = "GameZone";

// Keeps no copies: each answer reads GameZone's statics at the moment of the call, so a scene or
// configuration change shows at once.
class ZoneQueries final : public IGameZoneQueries {
 public:
  bool InHall() const override { return GameZone::InHall(); }
  bool Level2ExpRound2() const override { return GameZone::Level2ExpRound2(); }
  bool IsDebug() const override { return GameZone::DEBUG; }
  bool IsDebugHttp() const override { return GameZone::DEBUG_HTTP; }
};

// Parsed reward texts by their text, and the order they arrived in so the
// oldest can leave when the cache is full.
struct DetailRewardCache {
  std::unordered_map<std::string, std::vector<GameMessage::MSGUnit>> parsed;
  std::deque<std::string> order;

  // The text must not be cached yet: emplace would keep the old entry while order gained a second
  // copy, and the two would drift apart. GetDetailReward looks it up first. At 256 entries the
  // earliest added text leaves, however recently it was read.
  void Add(const std::string& text, std::vector<GameMessage::MSGUnit> units) {
    if (parsed.size() >= GameZone::DetailRewardCacheSize) {
      parsed.erase(order.front());
      order.pop_front();
    }
    parsed.emplace(text, std::move(units));
    order.push_back(text);
  }
  void Clear() {
    parsed.clear();
    order.clear();
  }
};

DetailRewardCache& RewardCache() {
  static DetailRewardCache cache;
  return cache;
}

}  // namespace

void GameZone::OpenPhoneLibrary(std::function<void(std::shared_ptr<const Platform::Texture>)> call) {
  PhonePhotoPicker::Instance().Open(std::move(call));
}

void GameZone::SetFennicConfig(const GameMessage::MSGConfigData* conf) {
  if (conf == nullptr) {
    Platform::Log::Error(kTag, "server config data is null");
    fennicGameConfig = GameMessage::MSGConfigData{};
  } else {
    if (DEBUG_HTTP) Platform::Log::Info(kTag, Platform::Json::Write(*conf));
    fennicGameConfig = *conf;
  }
  // Applied after both branches, so the fresh record made for a missing payload goes through the
  // same correction.
  if (fennicGameConfig.fiveStarRank <= 0) fennicGameConfig.fiveStarRank = 2;
  // Both schemes are fixed for the process by the first payload: switching
  // them under a running hall would mix two layouts.
  if (DropGameStandalone == Config_Default) {
    // Now 0 or 1, never Config_Default again until Reset, so later payloads skip this branch. A
    // null first payload settles it too, from the fresh record's value.
    DropGameStandalone = fennicGameConfig.dropGameStandalone ? Config_Enable : Config_Disable;
  }
  // A payload value of -1 leaves the choice open for the next payload.
  if (HallColorType == -1) HallColorType = fennicGameConfig.hallColorType;
}

std::int32_t GameZone::FennicUserId() { return Protocol::FennicMessageMgr::Instance().GetUserId(); }

bool GameZone::IsAuditVersion(const std::string& appVersion) {
  const std::string_view audit = GameMessage::TextOf(fennicGameConfig.auditVersion);
  // An empty audit version matches nothing, not even an empty appVersion.
  return !audit.empty() && audit == appVersion;
}

bool GameZone::ConvertAssets(const std::vector<GameMessage::MSGUnit>* units, ConvertedAssets& out) {
  return ConvertAssets(units, UserExpData::GetLevelExp(UserInfo::Instance().Level()), out);
}

// Entries of one unit add up, so diamonds of 5 and 10 give 15, whereas UpdateUserAssets keeps the
// last. Experience 30 at a level cost of 250 gives 30 * 250 / 100 = 75, and each entry is rounded
// toward zero on its own. The product is 64-bit so that it cannot overflow before the division.
bool GameZone::ConvertAssets(const std::vector<GameMessage::MSGUnit>* units, int levelCost, ConvertedAssets& out) {
  // Cleared first, so a missing list leaves zeros and not the caller's old amounts.
  out = {};
  if (units == nullptr) return false;
  for (const GameMessage::MSGUnit& unit : *units) {
    if (unit.unit == KeysHelper::Credits_T) {
      out.creditsT += unit.number;
    } else if (unit.unit == KeysHelper::Credits_F) {
      out.creditsF += unit.number;
    } else if (unit.unit == KeysHelper::Diamond) {
      out.diamond += unit.number;
    } else if (unit.unit == KeysHelper::Experience) {
      // Percent of the level's cost; dividing last keeps costs below 100
      // from rounding every reward to nothing.
      out.exp += static_cast<int>(static_cast<std::int64_t>(unit.number) * levelCost / 100);
    }
  }
  return out.creditsT != 0 || out.creditsF != 0 || out.diamond != 0;
}

// The cache keeps the parsed units, not the amounts, because the experience share depends on the
// level at the time of the call. Unreadable text is not cached, so it is parsed and logged again
// each time.
bool GameZone::GetDetailReward(const std::string& rewardJson, ConvertedAssets& out) {
  DetailRewardCache& cache = RewardCache();
  auto found = cache.parsed.find(rewardJson);
  if (found == cache.parsed.end()) {
    auto units = Platform::Json::Read<std::vector<GameMessage::MSGUnit>>(rewardJson);
    if (!units) {
      Platform::Log::Error(kTag, "reward text unreadable (", units.error(), "): ", rewardJson);
      out = {};
      return false;
    }
    cache.Add(rewardJson, std::move(units).value());
    // Add makes room before it inserts, so the new text is never the one dropped and this lookup
    // succeeds.
    found = cache.parsed.find(rewardJson);
  }
  return ConvertAssets(&found->second, out);
}

std::size_t GameZone::DetailRewardCacheCount() { return RewardCache().parsed.size(); }

namespace {

bool SocialReady() {
  const ISocialSDK* social = SDKManager::Social();
  return social != nullptr && social->IsInitialized();
}

// The social SDK hears of the registration once it is up; a wrapper that
// failed to start never is, and the wait ends with the engine.
Platform::Routine LogRegistrationWhenSocialReady() {
  co_await Platform::WaitUntil(&SocialReady);
  // The wait ended on SocialReady, which includes the null check, so the pointer is used directly.
  SDKManager::Social()->LogAppEvent("CompleteRegistration", "");
}

}  // namespace

void GameZone::UserTutorialCompleted(std::function<void(bool ok)> call) {
  LogEvent("TutorialCompleted");
  // Logs now if the SDK is up, otherwise leaves it to a waiting routine. Without an engine no
  // routine can run and the social event is skipped; the save below happens in every case.
  if (SocialReady()) {
    SDKManager::Social()->LogAppEvent("CompleteRegistration", "");
  } else if (Platform::Engine::Exists()) {
    (void)Platform::StartRoutine(LogRegistrationWhenSocialReady());
  }
  DataManager& data = DataManager::Instance();
  // Set before SaveData, so the saved record carries the finished tutorial.
  data.SetNoviceGuide(false);
  data.SaveData(std::move(call));
}

void GameZone::LogEvent(const std::string& eventType, const std::string& eventMark) {
  if (!ENABLE_LOG_EVENT) return;
  if (IAnalyticsSDK* analytics = SDKManager::Analytics(); analytics != nullptr) {
    analytics->LogEvent(eventType, eventMark);
  }
}

bool GameZone::LogGameCountEvent(int totalGames) {
  static constexpr std::array<const char*, 5> kEvents = {"FirstGame", "SecondGame", "ThirdGame", "ForthGame",
                                                         "FiftyGame"};
  // Counts 1 to 5 map to indexes 0 to 4; 0 and 6 return false. The result tells that the count had
  // an event, even when LogEvent finds no analytics SDK.
  if (totalGames < 1 || totalGames > static_cast<int>(kEvents.size())) return false;
  LogEvent(kEvents[static_cast<std::size_t>(totalGames - 1)]);
  return true;
}

void GameZone::InstallQueries() {
  // Static because Install receives its address, which must stay valid after this call.
  static ZoneQueries queries;
  GameZoneQueries::Install(&queries);
}

// Putting DropGameStandalone and HallColorType back to -1 lets the next payload choose both
// schemes again. The debug flags, UseHallTopLastPanel and the installed queries are left as they
// are.
void GameZone::Reset() {
  GAME_OUT = false;
  GameState = GameScene::Login;
  ToHallFromLogin = true;
  fennicGameConfig = {};
  DropGameStandalone = Config_Default;
  HallColorType = -1;
  UIDataValue = 0;
  FourceSkin = FourceSkinDefault;
  RewardCache().Clear();
}

}  // namespace Hall
