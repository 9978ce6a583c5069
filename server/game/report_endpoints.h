#pragma once
// balance/report (reward reports) and event/event_report (analytics events,
// which need no token: the client reports events before it signs in).

#include "server/game/game_routes.h"

namespace Server {

void AddReportEndpoints(GameRoutes& routes, GameContext& context);

}  // namespace Server
