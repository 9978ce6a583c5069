/*
 * Holds the signed-in account and its balances, and lets one balance refresh run at a time.
 * SyncUserBalance notes the balances, sends the request and queues the completions;
 * OnBalanceAnswered runs them and passes the difference between the balances then and before to
 * the reward flight. Account data is replaced by the Update methods, and the account getters fall
 * back to fixed values while no record is stored.
 */
#include "hall/userdata/user_info.h"

#include <charconv>
#include <utility>

#include "framework/event_ids.h"
#include "framework/uni_event.h"
#include "hall/userdata/game_zone_queries.h"
#include "hall/userdata/keys_helper.h"
#include "hall/userdata/reward_fly.h"
#include "hall/userdata/user_data_requests.h"
#include "platform/core/log.h"

namespace Hall {
namespace {

constexpr std::string_view kTag = "UserInfo";

// Takes the list by value, and the callers empty their member with std::exchange first. A call
// that starts a new refresh therefore fills the member list and cannot disturb this loop. Empty
// calls are skipped.
void RunAll(std::vector<UserInfo::Call> calls) {
  for (UserInfo::Call& call : calls) {
    if (call) call();
  }
}

}  // namespace

UserInfo& UserInfo::Instance() {
  // Never destroyed, like the other stores: pending request completions
  // may still name it while the process ends.
  static UserInfo* const instance = new UserInfo();
  return *instance;
}

// The whole text has to be one number that fits an int: "12" gives 12, while "12a" stops at the
// letter and gives 0, as do an empty text and an overflowing number.
int UserInfo::AvatorIdOf(const std::string& avatar) {
  if (avatar.starts_with("http")) return -1;
  int number = 0;
  const char* end = avatar.data() + avatar.size();
  const auto [stop, error] = std::from_chars(avatar.data(), end, number);
  if (!avatar.empty() && error == std::errc() && stop == end) return number;
  if (GameZoneQueries::Get().IsDebug()) Platform::Log::Info(kTag, "AvatorId error : ", avatar);
  return 0;
}

void UserInfo::UpdateUserData(const GameMessage::MSGUserData& data) {
  selfData = data;
  selfAvatorId = AvatorIdOf(std::string(GameMessage::TextOf(data.avatar)));
  if (selfData->frameId <= 0) selfData->frameId = 1;
  // Raised last, so listeners already find the new record, avatar id and frame id.
  ClientFramework::UniEvent::Run<>(ClientFramework::GameEventType::UserDataUpdate);
}

void UserInfo::UpdateUserAssets(bool expSet, const std::vector<GameMessage::MSGUnit>& units) {
  UserCredits_T.Set(0);
  UserCredits_F.Set(0);
  UserDiamond.Set(0);
  // Collected first and set once after the loop, so the level is recomputed a single time, and an
  // experience unit in the list is ignored when expSet is false.
  std::optional<int> experience;
  for (const GameMessage::MSGUnit& unit : units) {
    const std::string_view name = GameMessage::TextOf(unit.unit);
    if (name == KeysHelper::Credits_T) {
      UserCredits_T.Set(unit.number);
    } else if (name == KeysHelper::Credits_F) {
      UserCredits_F.Set(unit.number);
    } else if (name == KeysHelper::Diamond) {
      UserDiamond.Set(unit.number);
    } else if (name == KeysHelper::Experience) {
      experience = unit.number;
    }
  }
  if (expSet) UserExperience.Set(experience.value_or(0));
}

void UserInfo::SetUserData(const std::vector<GameMessage::MSGUnit>& units, const GameMessage::MSGUserData& data) {
  // The assets go first because UpdateUserData raises UserDataUpdate, whose listeners should read
  // the new balances.
  UpdateUserAssets(true, units);
  UpdateUserData(data);
}

void UserInfo::CreditsCost(int total, int& creditsTCost, int& creditsFCost) const {
  // With 300 bonus credits, a total of 200 costs 200 bonus and 0 credits; a total of 500 costs 300
  // bonus and 200 credits.
  if (Credits_F() >= total) {
    creditsFCost = total;
    creditsTCost = 0;
  } else {
    creditsFCost = Credits_F();
    creditsTCost = total - Credits_F();
  }
}

void UserInfo::ExpChange(int delta) {
  // A change by 0 would still copy Level into oldLevel and lose the level before the last real
  // change.
  if (delta != 0) UserExperience.Change(delta);
}

UserInfo::Balances UserInfo::Current() const { return {Credits_T(), Credits_F(), Diamond(), Experience()}; }

void UserInfo::SyncUserBalance(bool showLoading, bool setExp, bool syncUI, Call syncCall, bool flyRewards,
                               Call flyRewardsCall) {
  if (isUserBalanceSyncing) {
    syncUserBalanceCall.push_back(std::move(syncCall));
    if (flyRewards) syncUserBalanceFlyRewardsCall.push_back(std::move(flyRewardsCall));
    return;
  }
  // The flag and both lists are ready before the request goes out, so they would be in place even
  // for an answer given during that call.
  isUserBalanceSyncing = true;
  syncUserBalanceCall.clear();
  syncUserBalanceCall.push_back(std::move(syncCall));
  syncUserBalanceFlyRewardsCall.clear();
  syncUserBalanceFlyRewardsCall.push_back(std::move(flyRewardsCall));
  const Balances before = Current();
  UserDataRequests::Get().RequestUserBalance(showLoading, syncUI, setExp, [this, flyRewards, before](bool ok) {
    OnBalanceAnswered(ok, flyRewards, before);
  });
}

void UserInfo::OnBalanceAnswered(bool ok, bool flyRewards, Balances before) {
  // Cleared before the completions run, so one that calls SyncUserBalance sends a new request
  // instead of joining the answered one.
  isUserBalanceSyncing = false;
  RunAll(std::exchange(syncUserBalanceCall, {}));
  if (!flyRewards) return;
  if (!ok) {
    RunAll(std::exchange(syncUserBalanceFlyRewardsCall, {}));
    return;
  }
  // Read after the completions, so a balance they changed counts in the difference. Diamonds going
  // from 40 to 55 fly as 15.
  const Balances after = Current();
  RewardFly::Get().SetReward(after.creditsT - before.creditsT, after.creditsF - before.creditsF,
                             after.diamond - before.diamond, after.experience - before.experience, false, [this] {
                               if (GameZoneQueries::Get().IsDebug()) {
                                 Platform::Log::Info(kTag, "syncUserBalanceFlyRewardsCall.Invoke()--->");
                               }
                               RunAll(std::exchange(syncUserBalanceFlyRewardsCall, {}));
                             });
}

bool UserInfo::HasSelfData() const {
  if (selfData) return true;
  Platform::Log::Error(kTag, "Self data is null !!!");
  return false;
}

std::string UserInfo::UserName() const { return HasSelfData() ? std::string(GameMessage::TextOf(selfData->name)) : ""; }

std::string UserInfo::UserAvator() const {
  return HasSelfData() ? std::string(GameMessage::TextOf(selfData->avatar)) : "";
}

std::string UserInfo::UserEmail() const {
  return HasSelfData() ? std::string(GameMessage::TextOf(selfData->email)) : "";
}

// The fallback 1 equals the frame id UpdateUserData gives to records with 0 or less.
int UserInfo::UserFrameId() const { return HasSelfData() ? selfData->frameId : 1; }

int UserInfo::UserId() const { return HasSelfData() ? selfData->uid : -1; }

bool UserInfo::UserHasRegister() const { return HasSelfData() && !GameMessage::TextOf(selfData->email).empty(); }

}  // namespace Hall
