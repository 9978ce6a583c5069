#pragma once
// event/appResume: the notice a signed-in client sends when it comes back
// to the hall ("HALL_BACK", ...). Each notice is stored for its account;
// only the newest `events.appResumeKept` per account are kept, the text is
// bounded and the account's notices are rate-limited. The answer carries
// no data; the client only waits for its success.

#include <cstdint>
#include <string_view>

#include "platform/core/result.h"
#include "server/game/game_context.h"
#include "server/game/game_routes.h"

namespace Server {

// Stores one notice and deletes the account's older ones past `kept`.
Platform::Status StoreAppResume(Database& database, std::int64_t uid, std::string_view appEvent, std::int64_t kept,
                                std::int64_t nowMs);

void AddAppResumeEndpoint(GameRoutes& routes, GameContext& context);

}  // namespace Server
