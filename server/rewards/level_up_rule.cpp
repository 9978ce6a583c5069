/*
 * Pays for the gap between the level worked out from an account's balances and the level stored in
 * level_rewards, then moves the stored level up. Pay does this for one claim, while
 * SettleExistingAccounts fills in the rows whose stored level is null without paying anything.
 * Both go through LevelOf with the same level2Exp, which must agree or the start-up level would
 * not match the one claims are measured against.
 */
#include "server/rewards/level_up_rule.h"

#include "platform/core/log.h"
#include "server/balances/balance_book.h"
#include "server/balances/player_level.h"
#include "server/game/result_codes.h"

namespace Server {

namespace {

// The level the account was last paid for: 1 for an account made after
// the table came (it has no row), the stored level otherwise. Null only for
// an account the start-up settling has not reached.
Platform::Result<std::optional<std::int32_t>> PaidLevel(Connection& connection, std::int64_t uid) {
  auto query = connection.Prepare("SELECT paid_level FROM level_rewards WHERE uid = ?");
  query.Bind(uid);
  auto row = query.Next();
  if (!row) return row.status();
  if (!*row) return std::optional<std::int32_t>(1);
  if (query.IsNull(0)) return std::optional<std::int32_t>();
  return std::optional<std::int32_t>(static_cast<std::int32_t>(query.Int(0)));
}

Platform::Status StorePaidLevel(Connection& connection, std::int64_t uid, std::int32_t level) {
  return connection
      .Prepare(
          "INSERT INTO level_rewards (uid, paid_level) VALUES (?, ?) "
          "ON CONFLICT (uid) DO UPDATE SET paid_level = excluded.paid_level")
      .Bind(uid)
      .Bind(std::int64_t{level})
      .Run();
}

}  // namespace

Platform::Result<ReportAnswer> LevelUpRule::Pay(Connection& connection, std::int64_t uid, const RewardReport& report,
                                                const ServerDay&) const {
  // The stated diamonds are the client's own sum and are not read; any
  // other unit has no place in a level-up claim.
  for (const UnitAmount& amount : report.rewards) {
    // A zero amount of another unit is let through, as it asks for nothing.
    if (amount.unit != "diamond" && amount.number != 0) {
      return ReportAnswer{ResultCode::BadRequest, "A level-up claim pays diamonds only.", {}};
    }
  }
  auto balances = BalanceBook::Read(connection, uid);
  if (!balances) return balances.status();
  const std::int32_t level = LevelOf(*balances, _level2Exp);
  auto paid = PaidLevel(connection, uid);
  if (!paid) return paid.status();
  // An unset paid level is taken as the current one, so such an account gets nothing for the
  // levels it already holds.
  const std::int32_t paidLevel = paid->value_or(level);
  // Nothing is owed, and the claim still succeeds with the current balances. A level below the
  // paid one leaves the stored value as it is, so regaining those levels is not paid twice.
  if (level <= paidLevel) {
    // Fixes the starting point, so that the next level gained is measured from here.
    if (!*paid) {
      if (auto stored = StorePaidLevel(connection, uid, level); !stored) return stored;
    }
    return ReportAnswer{ResultCode::Success, "", std::move(balances).value()};
  }
  // With 5 diamonds per level, an account paid up to level 3 and now at 6 gets 5 * (6 - 3) = 15.
  const UnitAmount diamonds{"diamond", _diamondsPerLevel * (level - paidLevel)};
  auto applied = BalanceBook::Apply(connection, uid, std::span(&diamonds, 1));
  if (!applied) return applied.status();
  if (*applied != BalanceBook::ApplyOutcome::Applied) {
    // Returns before the paid level is stored, so the same levels remain owed to a later claim.
    return ReportAnswer{ResultCode::RuleRefused, "This reward cannot be added to your balance.", {}};
  }
  if (auto stored = StorePaidLevel(connection, uid, level); !stored) return stored;
  // Read again because the balances above date from before the payment.
  auto after = BalanceBook::Read(connection, uid);
  if (!after) return after.status();
  return ReportAnswer{ResultCode::Success, "", std::move(after).value()};
}

Platform::Status LevelUpRule::SettleExistingAccounts(Database& database, std::int32_t level2Exp) {
  auto settled = database.Write([&](Connection& connection) -> Platform::Result<int> {
    // The uids are gathered first and the query is closed with its block, so the updates below do
    // not change the table while it is being read.
    std::vector<std::int64_t> waiting;
    {
      auto query = connection.Prepare("SELECT uid FROM level_rewards WHERE paid_level IS NULL");
      while (true) {
        auto row = query.Next();
        if (!row) return row.status();
        if (!*row) break;
        waiting.push_back(query.Int(0));
      }
    }
    for (std::int64_t uid : waiting) {
      auto balances = BalanceBook::Read(connection, uid);
      if (!balances) return balances.status();
      // The row is no longer null after this, so another run skips the account.
      if (auto stored = StorePaidLevel(connection, uid, LevelOf(*balances, level2Exp)); !stored) return stored;
    }
    return static_cast<int>(waiting.size());
  });
  if (!settled) return settled.status();
  if (*settled > 0) Platform::Log::Info("[Rewards]", *settled, " accounts start at the level they hold");
  return Platform::Status::Ok();
}

}  // namespace Server
