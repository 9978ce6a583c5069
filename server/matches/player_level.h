#pragma once
// A player's level, from the experience balance and the level tables the
// client uses.

#include <cstdint>

#include "platform/core/result.h"
#include "server/storage/database.h"

namespace Server {

Platform::Result<std::int32_t> LevelOf(Connection& connection, std::int64_t uid, std::int32_t level2Exp);

}  // namespace Server
