/*
 * Registers the signed-in routes that enter a match and submit a score. Each handler parses its
 * body, refuses text of unusable length before the match book is reached, and then passes the book
 * the request's own uid and the server clock's time.
 */
#include "server/matches/match_endpoints.h"

#include "protocol/messages/match_result_records.h"
#include "protocol/messages/request_bodies.h"

namespace Server {

namespace {

// A note longer than this is not a fee.
constexpr std::size_t kLongestNote = 1024;
constexpr std::size_t kLongestSeqId = 64;

}  // namespace

void AddMatchEndpoints(GameRoutes& routes, GameContext& context, MatchBook& book) {
  // The handlers keep references to context and book, so both must outlive the routes.
  routes.Add(EndpointPath("GAME_DATA_POST_URL"), Access::SignedIn, [&context, &book](const GameRequest& request) {
    return WithBody<GameMessage::MSGGameDataRequest>(request, [&](const GameMessage::MSGGameDataRequest& body) {
      // Only the length is checked here: 1024 passes, 1025 is refused, and an empty note goes on
      // to the book.
      if (GameMessage::TextOf(body.note).size() > kLongestNote)
        return GameResult(GameAnswer::Refuse(ResultCode::BadRequest, "The entry fee note is too long."));
      return AnswerOf(book.Enter(request.uid(), body, context.clock.NowMillis()));
    });
  });
  routes.Add(EndpointPath("GAME_RESULT_POST_URL"), Access::SignedIn, [&context, &book](const GameRequest& request) {
    return WithBody<GameMessage::MSGGameResultBody>(request, [&](const GameMessage::MSGGameResultBody& body) {
      if (GameMessage::TextOf(body.pkSeqId).empty() || GameMessage::TextOf(body.pkSeqId).size() > kLongestSeqId)
        return GameResult(GameAnswer::Refuse(ResultCode::BadRequest, "The result names no match."));
      return AnswerOf(book.Submit(request.uid(), body, context.clock.NowMillis()));
    });
  });
}

}  // namespace Server
