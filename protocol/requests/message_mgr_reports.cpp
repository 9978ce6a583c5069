// Reward reports: every report carries an order id that stays the same for
// every resend, so a report whose answer was lost is replayed by the
// server, not paid twice.

#include <utility>

#include "platform/core/log.h"
#include "protocol/endpoints/fennic_url.h"
#include "protocol/requests/fennic_message_mgr.h"
#include "protocol/requests/order_id.h"

namespace Protocol {

using GameMessage::MSGBaseResponse;

namespace {

constexpr const char* kTag = "FennicMsg";

// Tells a report that failed on the way from one the server refused. EmptyReportAttempt resends
// only the former, since a refusal is already an answer.
bool IsTransportFailure(const MsgState& state) {
  return state.state == static_cast<std::int32_t>(EMessageState::Failed);
}

}  // namespace

// Builds the report text in members that are reused between reports. The returned reference points
// at _rewardReportText, which the next call overwrites, so a caller that needs the text for longer
// must copy it.
const std::string& FennicMessageMgr::FillRewardReport(const std::string& type, const std::string& name,
                                               const std::string& orderId, std::int32_t creditsT,
                                               std::int32_t creditsF, std::int32_t dimaond, std::int32_t exp) {
  _rewardReportBody.type = type;
  _rewardReportBody.name = name;
  _rewardReportBody.orderId = orderId;
  // The old records are moved to the pool before the clear, which would otherwise destroy them;
  // add then takes them back out for the new list.
  for (GameMessage::MSGUnit& unit : _rewardReportBody.rewards) _msgUnitPool.push_back(std::move(unit));
  _rewardReportBody.rewards.clear();
  const auto add = [this](const char* unit, std::int32_t number) {
    // Only zero is left out; a negative amount is still reported. With creditsT 50, creditsF 0,
    // dimaond 0 and exp 10 the list holds two records, credits 50 and experience 10.
    if (number == 0) return;
    GameMessage::MSGUnit record;
    if (!_msgUnitPool.empty()) {
      record = std::move(_msgUnitPool.back());
      _msgUnitPool.pop_back();
    }
    // A pooled record still holds whatever the last report left in it, so both fields must be
    // overwritten.
    record.unit = unit;
    record.number = number;
    _rewardReportBody.rewards.push_back(std::move(record));
  };
  add("credits", creditsT);
  add("bonus_credits", creditsF);
  add("diamond", dimaond);
  add("experience", exp);
  _rewardReportBody.commonParam = _cmnParam;
  Platform::Json::WriteInto(_rewardReportText, _rewardReportBody);
  return _rewardReportText;
}

// Adapts a plain yes-or-no callback to the ReportCall overload, which does the work. The message
// state is dropped here; callers that need to know why a report failed should use the other
// overload.
std::string FennicMessageMgr::RewardReportRequest(const std::string& type, const std::string& roomID,
                                                  const std::string& orderID, std::int32_t creditsT,
                                                  std::int32_t creditsF, std::int32_t dimaond, std::int32_t exp,
                                                  bool showLoading, bool showTip, BoolCall call,
                                                  bool synchronizeAssets) {
  return RewardReportRequest(
      type, roomID, orderID, creditsT, creditsF, dimaond, exp, showLoading, showTip,
      ReportCall([call = std::move(call)](const MsgState&, bool paid) {
        if (call) call(paid);
      }),
      synchronizeAssets);
}

// Posts one report and returns its order id at once, before any answer. A caller that wants to
// repeat the same report passes that id back in; an empty orderID starts a new order.
std::string FennicMessageMgr::RewardReportRequest(const std::string& type, const std::string& roomID,
                                                  const std::string& orderID, std::int32_t creditsT,
                                                  std::int32_t creditsF, std::int32_t dimaond, std::int32_t exp,
                                                  bool showLoading, bool showTip, ReportCall call,
                                                  bool synchronizeAssets) {
  std::string orderId = orderID.empty() ? NewOrderId() : orderID;
  std::string body = FillRewardReport(type, roomID, orderId, creditsT, creditsF, dimaond, exp);  // a copy to keep
  Post("RewardReportRequest", FennicUrl::REWARD_REPORT_POST_URL(), std::move(body), RetryState::Retry,
       {.tip = showTip, .loading = showLoading},
       [this, synchronizeAssets, call = std::move(call)](const MsgState& state, const MSGBaseResponse& envelope) {
         // Stays false unless three checks pass: the envelope reports success, it carries data,
         // and the payload's own code is 0. An accepted envelope whose payload has code 5 is
         // therefore not paid.
         bool paid = false;
         if (IsSuccess(state.state) && !envelope.dataJson.empty()) {
           Platform::Result<GameMessage::MSGRewardReportReponse> payload =
               envelope.ReadData<GameMessage::MSGRewardReportReponse>();
           if (!payload) {
             LogUnreadable("RewardReportRequest", payload.error());
           } else if (payload->code == 0) {
             // The balances are updated before the callback below runs, so that comes first for
             // any code the callback triggers.
             UpdateUserAssets(false, payload->assets, synchronizeAssets);
             paid = true;
           }
         }
         if (call) call(state, paid);
       });
  return orderId;
}

// Fills the body itself because FillRewardReport drops zero amounts and would leave the list
// empty. The action and the backoff are shared pointers, so all attempts work with the same two
// objects.
std::string FennicMessageMgr::RewardReportRequestEmpty(const std::string& type, const std::string& name,
                                                       Action call) {
  std::string orderId = NewOrderId();
  // The one zero record is this report's own: a report of nothing at all
  // would carry an empty list.
  _rewardReportBody.type = type;
  _rewardReportBody.name = name;
  _rewardReportBody.orderId = orderId;
  for (GameMessage::MSGUnit& unit : _rewardReportBody.rewards) _msgUnitPool.push_back(std::move(unit));
  _rewardReportBody.rewards.clear();
  _rewardReportBody.rewards.push_back({std::string("bonus_credits"), 0});
  EmptyReportAttempt(Filled(_rewardReportBody), std::make_shared<Action>(std::move(call)), NewBackoff());
  return orderId;
}

void FennicMessageMgr::EmptyReportAttempt(std::string body, std::shared_ptr<Action> call,
                                          std::shared_ptr<Platform::Backoff> backoff) {
  // The body is copied, not moved, because the callback captures it as well and needs it intact
  // for a resend. The finished text already contains the order id, so each attempt sends the same
  // one.
  Post("RewardReportRequestEmpty", FennicUrl::REWARD_REPORT_POST_URL(), body, RetryState::Retry, {},
       [this, body, call, backoff](const MsgState& state, const MSGBaseResponse& envelope) {
         if (IsTransportFailure(state)) {
           // Sent again, with the same order id, until the server answers.
           AfterBackoff(*backoff, [this, body, call, backoff] { EmptyReportAttempt(body, call, backoff); });
           // Leaves before the action is run, so the caller is not told of an attempt that will be
           // repeated.
           return;
         }
         if (!IsSuccess(state.state)) {
           Platform::Log::Info(kTag, "[FennicMsg] RewardReportRequestEmpty refused with ", state.code, ": ",
                               GameMessage::TextOf(envelope.message));
         }
         // Reached on success and on refusal alike, so the action means the server has answered,
         // not that it accepted.
         if (*call) (*call)();
       });
}

// Passes an empty order id, so each call becomes a new order, and the id that comes back is
// dropped. Experience is fixed at 0 and is therefore left out of the record list.
void FennicMessageMgr::PostBallGameReport(const char* type, std::int32_t creditsT, std::int32_t creditsF,
                                          std::int32_t diamond, bool showLoading, bool showTip, BoolCall call,
                                          bool synchronizeAssets) {
  RewardReportRequest(type, "", "", creditsT, creditsF, diamond, 0, showLoading, showTip, std::move(call),
                      synchronizeAssets);
}

// Shows loading and tip, and reports the outcome to the caller. The amounts are passed on
// unchanged, sign included.
void FennicMessageMgr::BouncingBallGameCreditsExchangeBallsCost(std::int32_t creditsT, std::int32_t creditsF,
                                                                BoolCall call) {
  PostBallGameReport("BouncingBall_ExchangeBalls", creditsT, creditsF, 0, true, true, std::move(call), true);
}

// Same settings as the ball exchange; only the type string tells the two apart in the report.
void FennicMessageMgr::BouncingBallGameCreditsExchangeToolCost(std::int32_t creditsT, std::int32_t creditsF,
                                                               BoolCall call) {
  PostBallGameReport("BouncingBall_ExchangeTool", creditsT, creditsF, 0, true, true, std::move(call), true);
}

// Runs without loading, tip or callback. Whether the assets are synchronized is the caller's
// choice here, while the other two reward reports fix it to false.
void FennicMessageMgr::BouncingBallGameCollisionRewardReport(std::int32_t creditsTChange, std::int32_t creditsFChange,
                                                             std::int32_t diamondChange, bool synchronizeAssets) {
  PostBallGameReport("BouncingBall_Collision", creditsTChange, creditsFChange, diamondChange, false, false, {},
                     synchronizeAssets);
}

// The false at the end does not skip the asset update: a paid report still calls UpdateUserAssets,
// with that flag passed along.
void FennicMessageMgr::BouncingBallGameBottleRewardReport(std::int32_t creditsTChange, std::int32_t creditsFChange,
                                                          std::int32_t diamondChange) {
  PostBallGameReport("BouncingBall_Battle", creditsTChange, creditsFChange, diamondChange, false, false, {}, false);
}

// Like the report above, it gives the caller no outcome.
void FennicMessageMgr::BouncingBallGameReelsGameRewardReport(std::int32_t creditsTChange,
                                                             std::int32_t creditsFChange, std::int32_t diamondChange) {
  PostBallGameReport("BouncingBall_Reels", creditsTChange, creditsFChange, diamondChange, false, false, {}, false);
}

}  // namespace Protocol
