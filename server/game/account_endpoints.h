#pragma once
// account/login, account/register, account/findpwd, account/edit,
// account/balance and account/deleteAcount.

#include "server/game/game_routes.h"

namespace Server {

void AddAccountEndpoints(GameRoutes& routes, GameContext& context);

// The address check the client's dialogs use: an address as a whole, white
// space allowed around it.
bool IsEmail(std::string_view text);

}  // namespace Server
