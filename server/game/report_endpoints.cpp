/*
 * Takes in reward reports from signed-in players and analytics events from anonymous senders. A
 * reward report is copied into the server's own type, held to size limits and submitted with the
 * server day and time; a paid one is answered with the resulting balances. An event skips the
 * common parameters and goes to the inbox as its whole text.
 */
#include "server/game/report_endpoints.h"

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

// Stored as it came; nothing reads it back. The account and the event type
// are noted when the event names them.
GameResult EventReport(GameContext& context, const GameRequest& request) {
  const auto root = request.document.Root();
  // A missing key gives empty text, so an event that names no account or type is still handed to
  // the inbox.
  auto field = [&](std::string_view key) {
    std::string text;
    if (auto value = root.Find(key)) value.GetString(text);
    return text;
  };
  if (auto kept = context.inbox.Event(field("uid"), field("event_type"), root.Text(), request.nowMs); !kept)
    return kept;
  return GameAnswer::Ok();
}

}  // namespace

void AddReportEndpoints(GameRoutes& routes, GameContext& context) {
  routes.Add(EndpointPath("REWARD_REPORT_POST_URL"), Access::SignedIn, [&context](const GameRequest& request) {
    return WithBody<GameMessage::MSGRewardReportBody>(
        request, [&](const GameMessage::MSGRewardReportBody& body) { return Report(context, request, body); });
  });
  // Anonymous makes the gate skip the common parameters, so request.uid() is not set here and the
  // handler takes "uid" from the event itself.
  routes.Add(Protocol::kEventReportPath, Access::Anonymous,
             [&context](const GameRequest& request) { return EventReport(context, request); });
}

}  // namespace Server
