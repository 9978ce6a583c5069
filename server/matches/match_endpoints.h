#pragma once
// "/pkdata" (enter a match) and "/pkresult" (a seat's score, answered with
// the ranking).

#include "server/game/game_context.h"
#include "server/game/game_routes.h"
#include "server/matches/match_book.h"

namespace Server {

void AddMatchEndpoints(GameRoutes& routes, GameContext& context, MatchBook& book);

}  // namespace Server
