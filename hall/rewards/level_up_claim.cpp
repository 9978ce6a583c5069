/*
 * Reports a level-up reward and sees it through to one of two ends: the credited diamonds fly, or
 * the balances are fetched again and the callback runs directly. Start notes the diamond balance
 * and calls Send, whose answer comes back to Answered; a failed message loops from there to Send
 * after a delay. The pending answer or delay holds a shared pointer to the claim, which keeps it
 * alive between steps.
 */
#include "hall/rewards/level_up_claim.h"

#include "framework/routine_utils.h"
#include "hall/rewards/user_assets_reward_fly_system.h"
#include "hall/userdata/user_info.h"
#include "platform/core/log.h"
#include "protocol/requests/fennic_message_mgr.h"

namespace Hall {

namespace {

constexpr const char* kTag = "[LevelUp]";
constexpr const char* kLevelUpType = "LevelUp";

class ManagerLevelUpRequests final : public ILevelUpRequests {
 public:
  // synchronizeAssets is off; on a refusal, Answered asks for the balances itself.
  std::string ReportLevelUp(const std::string& orderId, int diamonds, Answer answer) override {
    return Protocol::FennicMessageMgr::Instance().RewardReportRequest(
        kLevelUpType, "", orderId, 0, 0, diamonds, 0, /*showLoading=*/true, /*showTip=*/false,
        Protocol::FennicMessageMgr::ReportCall(std::move(answer)), /*synchronizeAssets=*/false);
  }
};

}  // namespace

ILevelUpRequests& ILevelUpRequests::Fallback() {
  static ManagerLevelUpRequests requests;
  return requests;
}

std::shared_ptr<LevelUpClaim> LevelUpClaim::Start(int diamonds, std::function<void()> done,
                                                  Platform::Backoff backoff) {
  // The claim must belong to a shared_ptr before Send calls shared_from_this, so sending cannot
  // move into the constructor.
  std::shared_ptr<LevelUpClaim> claim(new LevelUpClaim(diamonds, std::move(done), std::move(backoff)));
  claim->_before = UserInfo::Instance().Diamond();
  claim->Send();
  return claim;
}

LevelUpClaim::LevelUpClaim(int diamonds, std::function<void()> done, Platform::Backoff backoff)
    : _diamonds(diamonds), _done(std::move(done)), _backoff(std::move(backoff)) {}

void LevelUpClaim::Send() {
  ++_attempts;
  // The first call passes an empty id and stores the one returned; a resend passes that id back,
  // so it counts as the same report.
  _orderId = LevelUpRequests::Get().ReportLevelUp(
      _orderId, _diamonds,
      [self = shared_from_this()](const Protocol::MsgState& state, bool paid) { self->Answered(state, paid); });
}

void LevelUpClaim::Answered(const Protocol::MsgState& state, bool paid) {
  if (paid) {
    // What the answer credited flies, whatever the dialog promised.
    const int credited = UserInfo::Instance().Diamond() - _before;
    // With 100 diamonds before and 140 now, 40 fly. If nothing was credited, SetReward runs the
    // callback at once.
    UserAssetsRewardFlySystem::Instance().SetReward(0, 0, credited, 0, std::move(_done), false);
    return;
  }
  if (state.state == static_cast<int>(Protocol::EMessageState::Failed)) {
    // Scales the back-off value down by a million for Delay: 500000 becomes 0.5.
    const double wait = static_cast<double>(_backoff.Failed()) / 1e6;
    ClientFramework::RoutineUtils* routines = ClientFramework::RoutineUtils::Instance();
    if (routines != nullptr) {
      (void)routines->Delay(wait, [self = shared_from_this()] { self->Send(); });
      return;
    }
    // With no way to wait, the claim ends like a refused one, so the callback is not lost.
    Platform::Log::Error(kTag, "no delay helper to send the claim again");
  } else {
    Platform::Log::Warning(kTag, "the level-up claim was refused (code ", state.code, ")");
  }
  UserInfo::Instance().SyncUserBalance(false, false, true, {}, false, {});
  if (auto done = std::move(_done)) done();
}

}  // namespace Hall
