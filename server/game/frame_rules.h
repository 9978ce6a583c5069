#pragma once
// Which avatar frame a profile edit may choose: the one the account wears
// already, or one whose task the server's own records meet (the level from
// the experience balance, tournaments from the match seats the account took,
// told apart by their entry's fee).

#include <cstdint>

#include "platform/core/result.h"
#include "protocol/levels/frames_config.h"
#include "server/game/game_catalog.h"
#include "server/storage/database.h"

namespace Server {

Platform::Result<GameMessage::FrameProgress> FrameProgressOf(Connection& connection, const GameCatalog& catalog,
                                                              std::int64_t uid);

}  // namespace Server
