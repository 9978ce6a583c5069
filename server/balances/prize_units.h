#pragma once
// A prize list as it is credited. Amounts of a reward list are the unit's own
// count, except experience: a percentage of the cost of the account's
// current level (number × cost / 100, divided after the product).

#include <cstdint>
#include <vector>

#include "platform/core/result.h"
#include "protocol/messages/common_records.h"
#include "server/settings/game_settings.h"
#include "server/storage/database.h"

namespace Server {

Platform::Result<std::vector<UnitAmount>> CreditedUnits(Connection& connection, std::int64_t uid,
                                                        const std::vector<GameMessage::MSGUnit>& prize,
                                                        std::int32_t level2Exp);

// Credits the prize, applied only when every unit fits the balances; the
// amounts credited come back (empty when nothing was).
Platform::Result<std::vector<GameMessage::MSGUnit>> CreditPrize(Connection& connection, std::int64_t uid,
                                                                const std::vector<GameMessage::MSGUnit>& prize,
                                                                std::int32_t level2Exp);

}  // namespace Server
