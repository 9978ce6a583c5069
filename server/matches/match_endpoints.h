#pragma once
// "/pkdata" (enter a match) and "/pkresult" (a seat's score, answered with
// the ranking).

#include "server/game/game_context.h"
#include "server/game/game_routes.h"
#include "server/matches/match_book.h"

namespace Server {

// A decided answer as the envelope carries it: the record on success, else
// the refusal's code and message.
template <class Record>
GameResult AnswerOf(Platform::Result<MatchAnswer<Record>> answer) {
  if (!answer) return answer.status();
  if (answer->code != ResultCode::Success) return GameAnswer::Refuse(answer->code, std::move(answer->message));
  return GameAnswer::Of(std::move(answer->record));
}

void AddMatchEndpoints(GameRoutes& routes, GameContext& context, MatchBook& book);

}  // namespace Server
