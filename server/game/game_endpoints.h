#pragma once
// game/gamedata (the start-up payload), game/gamegrade (the game list),
// game/gametime, game/getudata and game/setudata (the user's record) and
// game/feedback (the app rating).

#include "server/game/game_routes.h"

namespace Server {

void AddGameEndpoints(GameRoutes& routes, GameContext& context);

}  // namespace Server
