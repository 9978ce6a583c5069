#pragma once
// The endpoints of the protocol this server does not offer yet, each with
// the message its 4003 answer carries. Building an endpoint removes its row.

#include <span>
#include <string_view>

#include "server/game/game_routes.h"

namespace Server {

struct UnbuiltEndpoint {
  std::string_view field;    // the endpoint's field in the shared table
  std::string_view message;  // shown to the player as it is
};

std::span<const UnbuiltEndpoint> UnbuiltEndpoints();

void AddUnbuiltEndpoints(GameRoutes& routes);

}  // namespace Server
