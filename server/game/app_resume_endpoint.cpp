/*
 * Takes the resume notice of a signed-in client, checks its text, counts it against the account's
 * limit, then stores it and trims the account's older notices. The text is checked before the
 * limiter, so a malformed notice uses up none of the allowance, and a refused one never reaches
 * the table.
 */
#include "server/game/app_resume_endpoint.h"

#include "protocol/messages/request_bodies.h"

namespace Server {

namespace {

// The client's notices are short names; anything longer is not one.
constexpr std::size_t kLongestAppEvent = 64;

}  // namespace

Platform::Status StoreAppResume(Database& database, std::int64_t uid, std::string_view appEvent, std::int64_t kept,
                                std::int64_t nowMs) {
  return database.Write([&](Connection& connection) -> Platform::Status {
    auto stored = connection.Prepare("INSERT INTO app_resume_events (uid, app_event, received_ms) VALUES (?, ?, ?)");
    // A failed insert returns before the pruning, so no old notice is deleted for one that was not
    // stored.
    if (auto ran = stored.Bind(uid).Bind(appEvent).Bind(nowMs).Run(); !ran) return ran;
    // With `kept` 3 and ids 1 to 4 the subquery yields 4, 3 and 2, so 1 goes. The uid is bound
    // twice: without the inner one, other accounts' newer rows would push this account's out.
    auto pruned = connection.Prepare(
        "DELETE FROM app_resume_events WHERE uid = ? AND id NOT IN "
        "(SELECT id FROM app_resume_events WHERE uid = ? ORDER BY id DESC LIMIT ?)");
    return pruned.Bind(uid).Bind(uid).Bind(kept).Run();
  });
}

void AddAppResumeEndpoint(GameRoutes& routes, GameContext& context) {
  routes.Add(EndpointPath("ACTIVITY_EVENT_APP_RESUME"), Access::SignedIn, [&context](const GameRequest& request) {
    using Body = GameMessage::MSGGameActivityEventBody;
    return WithBody<Body>(request, [&](const Body& body) -> GameResult {
      const std::string_view appEvent = GameMessage::TextOf(body.appEvent);
      if (appEvent.empty() || appEvent.size() > kLongestAppEvent)
        return GameAnswer::Refuse(ResultCode::BadRequest, "The notice names no event.");
      auto allowed = context.limits.Take("app-resume:" + std::to_string(request.uid()),
                                         context.settings.rateLimits.appResume, request.nowMs);
      if (!allowed) return allowed.status();
      if (!*allowed) return GameAnswer::Refuse(ResultCode::RuleRefused, "Too many notices. Please try again later.");
      if (auto stored = StoreAppResume(context.database, request.uid(), appEvent, context.settings.events.appResumeKept,
                                       request.nowMs);
          !stored)
        return stored;
      return GameAnswer::Ok();
    });
  });
}

}  // namespace Server
