/*
 * Pays a fixed reward up to a daily limit, counted per account, rule type and server day. The
 * count is checked first, then the balance is changed, and only an applied reward is counted, so a
 * refused one does not use up a claim. The report's contents are ignored.
 */
#include "server/rewards/daily_reward_rule.h"

#include "server/balances/balance_book.h"
#include "server/game/result_codes.h"

namespace Server {

Platform::Result<ReportAnswer> DailyRewardRule::Pay(Connection& connection, std::int64_t uid, const RewardReport&,
                                                    const ServerDay& day) const {
  auto query = connection.Prepare("SELECT count FROM daily_claims WHERE uid = ? AND rule = ? AND day = ?");
  query.Bind(uid).Bind(_type).Bind(day.today);
  auto row = query.Next();
  if (!row) return row.status();
  // No row means no claim yet today. With a limit of 2, counts 0 and 1 pass and 2 is refused.
  const std::int64_t claimed = *row ? query.Int(0) : 0;
  if (claimed >= _settings.perDay) {
    return ReportAnswer{ResultCode::RuleRefused, "Today's reward has already been claimed. Come back tomorrow!", {}};
  }
  auto applied = BalanceBook::Apply(connection, uid, _settings.rewards);
  if (!applied) return applied.status();
  if (*applied != BalanceBook::ApplyOutcome::Applied) {
    return ReportAnswer{ResultCode::RuleRefused, "This reward cannot be added to your balance.", {}};
  }
  // The first claim of a day inserts 1 and later ones add to it; a new day starts a new row.
  auto count = connection.Prepare(
      "INSERT INTO daily_claims (uid, rule, day, count) VALUES (?, ?, ?, 1) "
      "ON CONFLICT (uid, rule, day) DO UPDATE SET count = daily_claims.count + 1");
  if (auto ran = count.Bind(uid).Bind(_type).Bind(day.today).Run(); !ran) return ran;
  auto balances = BalanceBook::Read(connection, uid);
  if (!balances) return balances.status();
  return ReportAnswer{ResultCode::Success, "", std::move(balances).value()};
}

}  // namespace Server
