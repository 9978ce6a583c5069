/*
 * Finds a player's level by picking the experience amount out of the account's balances and
 * running it through the level set chosen by level2Exp. An account without an experience balance
 * is calculated at 0.
 */
#include "server/matches/player_level.h"

#include "protocol/levels/user_exp_config.h"
#include "server/balances/balance_book.h"

namespace Server {

Platform::Result<std::int32_t> LevelOf(Connection& connection, std::int64_t uid, std::int32_t level2Exp) {
  auto balances = BalanceBook::Read(connection, uid);
  if (!balances) return balances.status();
  std::int64_t experience = 0;
  for (const auto& amount : *balances) {
    if (amount.unit == "experience") experience = amount.number;
  }
  using GameMessage::UserExpConfig;
  return UserExpConfig::Calculation(UserExpConfig::SetOf(level2Exp), experience).level;
}

}  // namespace Server
