#include "hall/screen/gift_ad_claim.h"

#include "framework/routine_utils.h"
#include "hall/screen/daily_ad_diamond_system.h"
#include "hall/userdata/reward_fly.h"
#include "hall/userdata/user_info.h"
#include "platform/core/log.h"
#include "protocol/requests/fennic_message_mgr.h"

namespace Hall {
namespace {

constexpr std::string_view kTag = "UIGiftAdItem";

// The request manager resends a lost report once itself and then answers
// with a failure it does not tell apart from a refusal; both end the claim
// here and the balances are fetched again (the order id keeps a replayed
// report from paying twice).
class ManagerReporter final : public IGiftAdReporter {
 public:
  void Report(const std::string& orderId, int diamonds,
              std::function<void(GiftAdAnswer, const std::string&)> done) override {
    auto used = std::make_shared<std::string>();
    *used = Protocol::FennicMessageMgr::Instance().RewardReportRequest(
        "GiftAd", "", orderId, 0, 0, diamonds, 0, false, false,
        [done = std::move(done), used](bool paid) { done(paid ? GiftAdAnswer::Paid : GiftAdAnswer::Refused, *used); },
        true);
  }
  void SyncBalances() override { Protocol::FennicMessageMgr::Instance().RequestUserBalance(false, true, false, nullptr); }
};

}  // namespace

IGiftAdReporter& IGiftAdReporter::Fallback() {
  static ManagerReporter reporter;
  return reporter;
}

GiftAdClaim::~GiftAdClaim() {
  *_self = nullptr;
  WaitForResend(false);
}

bool GiftAdClaim::CollectDiamond() {
  if (_inFlight) return false;
  _inFlight = true;
  _orderId.clear();
  _diamondsBefore = UserInfo::Instance().Diamond();
  _backoff.Succeeded();
  Send();
  return true;
}

void GiftAdClaim::Send() {
  std::weak_ptr<GiftAdClaim*> self = _self;
  GiftAdReporter::Get().Report(_orderId, fixexCollectingDiamondAmount,
                               [self](GiftAdAnswer answer, const std::string& orderId) {
                                 if (auto alive = self.lock(); alive && *alive != nullptr) (*alive)->Answered(answer, orderId);
                               });
}

void GiftAdClaim::Answered(GiftAdAnswer answer, const std::string& orderId) {
  _orderId = orderId;
  if (answer == GiftAdAnswer::TransportFailure) {
    (void)_backoff.Failed();
    WaitForResend(true);
    return;
  }
  _inFlight = false;
  _backoff.Succeeded();
  if (answer == GiftAdAnswer::Refused) {
    Platform::Log::Warning(kTag, "the free diamonds were refused; balances fetched again");
    GiftAdReporter::Get().SyncBalances();
    return;
  }
  const int credited = UserInfo::Instance().Diamond() - _diamondsBefore;
  DailyAdDiamondSystem::Instance().Claimed();
  if (credited > 0) RewardFly::Get().SetReward(0, 0, credited, 0, false, nullptr);
}

void GiftAdClaim::Tick() {
  if (!_resendWaiting || !_backoff.IsDue()) return;
  WaitForResend(false);
  Send();
}

void GiftAdClaim::WaitForResend(bool waiting) {
  if (waiting == _resendWaiting) return;
  _resendWaiting = waiting;
  const auto tick = ClientFramework::Callback<>::Bind<&GiftAdClaim::Tick>(this);
  if (waiting) {
    ClientFramework::RoutineUtils::LoopUpdate().Add(tick);
  } else {
    (void)ClientFramework::RoutineUtils::LoopUpdate().Remove(tick);
  }
}

}  // namespace Hall
