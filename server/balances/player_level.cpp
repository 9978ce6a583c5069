/*
 * Derives a level from the experience balance alone, either from balances already read or by
 * reading them first.
 */
#include "server/balances/player_level.h"

#include "protocol/levels/user_exp_config.h"

namespace Server {

std::int32_t LevelOf(const std::vector<UnitAmount>& balances, std::int32_t level2Exp) {
  // Stays zero when the list has no experience entry, so such an account gets the level for zero
  // experience.
  std::int64_t experience = 0;
  for (const UnitAmount& amount : balances) {
    if (amount.unit == "experience") experience = amount.number;
  }
  using GameMessage::UserExpConfig;
  return UserExpConfig::Calculation(UserExpConfig::SetOf(level2Exp), experience).level;
}

Platform::Result<std::int32_t> LevelOf(Connection& connection, std::int64_t uid, std::int32_t level2Exp) {
  auto balances = BalanceBook::Read(connection, uid);
  if (!balances) return balances.status();
  return LevelOf(*balances, level2Exp);
}

}  // namespace Server
