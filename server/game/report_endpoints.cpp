#include "server/game/report_endpoints.h"

#include <cstdlib>

#include "protocol/endpoints/endpoint_paths.h"
#include "protocol/messages/request_bodies.h"
#include "protocol/messages/response_envelopes.h"
#include "server/game/payload_records.h"

namespace Server {

namespace {

using GameMessage::TextOf;

constexpr std::size_t kLongestType = 64;
constexpr std::size_t kLongestName = 128;
constexpr std::size_t kMostRewards = 16;

GameResult Report(GameContext& context, const GameRequest& request, const GameMessage::MSGRewardReportBody& body) {
  RewardReport report{std::string(TextOf(body.type)), std::string(TextOf(body.name)), std::string(TextOf(body.orderId)),
                      AmountsOf(body.rewards)};
  // A type is required, while the name may be empty. Sizes count bytes, so 64 ASCII letters pass
  // but 33 two-byte letters, 66 bytes, do not. Exactly 16 rewards still pass.
  if (report.type.empty() || report.type.size() > kLongestType || report.name.size() > kLongestName ||
      report.rewards.size() > kMostRewards) {
    return GameAnswer::Refuse(ResultCode::BadRequest, "The report's type, name or rewards are out of range.");
  }
  auto answer = context.reports.Submit(request.uid(), report, context.Day(request.nowMs), request.nowMs);
  if (!answer) return answer.status();
  // Submit can say no in two ways: no value means the server failed, while a code other than
  // Success is a decision, passed on to the client with its message.
  if (answer->code != ResultCode::Success) return GameAnswer::Refuse(answer->code, answer->message);
  // The payload repeats the envelope's keys and adds the balances after
  // payment; the client applies them when the inner code is 0.
  GameMessage::MSGRewardReportReponse paid;
  paid.assets = UnitsOf(answer->assets);
  return GameAnswer::Of(std::move(paid));
}

// What one analytics event may weigh on the wire.
constexpr std::size_t kMostEventBytes = 64 * 1024;

// The bucket an event is counted in: the account it names when there is
// such an account, else the address it came from. Events carry no token,
// so a made-up uid only ever lands in the address's bucket.
Platform::Result<std::string> EventKey(GameContext& context, const GameRequest& request, const std::string& uid) {
  char* end = nullptr;
  const long long number = uid.empty() ? 0 : std::strtoll(uid.c_str(), &end, 10);
  if (number > 0 && end != nullptr && *end == '\0') {
    auto account = context.accounts.Find(number);
    if (!account) return account.status();
    if (*account) return "event:" + std::to_string(number);
  }
  return "event-from:" + request.clientAddress;
}

// Stored as it came; nothing reads it back. The account and the event type
// are noted when the event names them.
GameResult EventReport(GameContext& context, const GameRequest& request) {
  const auto root = request.document.Root();
  auto field = [&](std::string_view key) {
    std::string text;
    if (auto value = root.Find(key)) value.GetString(text);
    return text;
  };
  const std::string uid = field("uid");
  auto key = EventKey(context, request, uid);
  if (!key) return key.status();
  auto allowed = context.limits.Take(*key, context.settings.rateLimits.events, request.nowMs);
  if (!allowed) return allowed.status();
  if (!*allowed) return GameAnswer::Refuse(ResultCode::RuleRefused, "Too many events. Please try again later.");
  if (auto kept = context.inbox.Event(uid, field("event_type"), root.Text(), request.nowMs); !kept) return kept;
  return GameAnswer::Ok();
}

}  // namespace

void AddReportEndpoints(GameRoutes& routes, GameContext& context) {
  routes.Add(EndpointPath("REWARD_REPORT_POST_URL"), Access::SignedIn, [&context](const GameRequest& request) {
    return WithBody<GameMessage::MSGRewardReportBody>(
        request, [&](const GameMessage::MSGRewardReportBody& body) { return Report(context, request, body); });
  });
  routes.Add(
      Protocol::kEventReportPath, Access::Anonymous,
      [&context](const GameRequest& request) { return EventReport(context, request); }, kMostEventBytes);
}

}  // namespace Server
