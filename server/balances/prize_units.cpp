/*
 * Turns a prize list into balance changes and applies them as one step. Experience is scaled by
 * the account's level, and other units pass through unchanged.
 */
#include "server/balances/prize_units.h"

#include "protocol/levels/user_exp_config.h"
#include "server/balances/balance_book.h"

namespace Server {

Platform::Result<std::vector<UnitAmount>> CreditedUnits(Connection& connection, std::int64_t uid,
                                                        const std::vector<GameMessage::MSGUnit>& prize,
                                                        std::int32_t level2Exp) {
  using GameMessage::UserExpConfig;
  std::vector<UnitAmount> credited;
  for (const GameMessage::MSGUnit& unit : prize) {
    const std::string name(GameMessage::TextOf(unit.unit));
    // Prizes only add, so an entry that is zero, negative or unnamed is dropped, not refused.
    if (unit.number <= 0 || name.empty()) continue;
    std::int64_t number = unit.number;
    if (name == "experience") {
      // Nothing is credited while the list is being built, so the level is the one held before
      // this prize.
      auto balances = BalanceBook::Read(connection, uid);
      if (!balances) return balances.status();
      std::int64_t experience = 0;
      for (const auto& amount : *balances) {
        if (amount.unit == "experience") experience = amount.number;
      }
      const auto set = UserExpConfig::SetOf(level2Exp);
      const std::int32_t level = UserExpConfig::Calculation(set, experience).level;
      // With a level cost of 250, a number of 10 gives 25. Dividing first would lose the
      // remainder, and a result that rounds down to zero is dropped.
      number = number * UserExpConfig::GetLevelExp(set, level) / 100;
      if (number <= 0) continue;
    }
    credited.push_back({name, number});
  }
  return credited;
}

Platform::Result<std::vector<GameMessage::MSGUnit>> CreditPrize(Connection& connection, std::int64_t uid,
                                                                const std::vector<GameMessage::MSGUnit>& prize,
                                                                std::int32_t level2Exp) {
  auto units = CreditedUnits(connection, uid, prize, level2Exp);
  if (!units) return units.status();
  auto applied = BalanceBook::Apply(connection, uid, *units);
  if (!applied) return applied.status();
  std::vector<GameMessage::MSGUnit> credited;
  // A refusal is not an error: the caller gets an empty list.
  if (*applied != BalanceBook::ApplyOutcome::Applied) return credited;
  // Applied means the balances stayed within 32 bits, so these positive amounts fit the cast.
  for (const UnitAmount& unit : *units) credited.push_back({unit.unit, static_cast<std::int32_t>(unit.number)});
  return credited;
}

}  // namespace Server
