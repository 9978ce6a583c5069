#pragma once
// "entrance/list" (the caller's RANK entrance), "/rank/userRankTopThree",
// "rank/userRankDetail" and "rank/settleRewards".

#include "server/game/game_context.h"
#include "server/game/game_routes.h"
#include "server/ranks/rank_board.h"

namespace Server {

void AddRankEndpoints(GameRoutes& routes, GameContext& context, RankBoard& board);

}  // namespace Server
