#pragma once
// An account's balances, one row per unit. Every change goes through Apply
// inside the caller's write transaction: it checks every unit first and
// changes nothing when one would go below zero or past the 32-bit range the
// client reads, so a refused change leaves the balances as they were.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/result.h"
#include "server/settings/game_settings.h"
#include "server/storage/database.h"

namespace Server::BalanceBook {

// The units every balance answer lists, in this order, even at zero; other
// units follow in name order when the account holds them.
inline constexpr const char* kListedUnits[] = {"credits", "bonus_credits", "diamond", "experience"};

Platform::Result<std::vector<UnitAmount>> Read(Connection& connection, std::int64_t uid);

enum class ApplyOutcome { Applied, WouldGoNegative, WouldOverflow };

// Adds each delta (negative to spend) to its unit.
Platform::Result<ApplyOutcome> Apply(Connection& connection, std::int64_t uid, std::span<const UnitAmount> deltas);

}  // namespace Server::BalanceBook
