#pragma once
// "/pklist" (the caller's match records) and "/hundredRace/claim" (a race
// prize, paid once).

#include "server/game/game_context.h"
#include "server/game/game_routes.h"
#include "server/matches/match_records.h"

namespace Server {

void AddRecordEndpoints(GameRoutes& routes, GameContext& context, MatchRecords& records);

}  // namespace Server
