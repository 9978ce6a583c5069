#pragma once
// A player's level, from the experience balance and the level tables the
// client uses.

#include <cstdint>
#include <vector>

#include "platform/core/result.h"
#include "server/balances/balance_book.h"
#include "server/storage/database.h"

namespace Server {

std::int32_t LevelOf(const std::vector<UnitAmount>& balances, std::int32_t level2Exp);
Platform::Result<std::int32_t> LevelOf(Connection& connection, std::int64_t uid, std::int32_t level2Exp);

}  // namespace Server
