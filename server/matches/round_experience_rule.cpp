/*
 * Credits a fixed amount of experience for a seat in the match a report names, using a row in
 * match_experience to tell a first report from a repeat. Both kinds answer with the balances read
 * at the end.
 */
#include "server/matches/round_experience_rule.h"

#include "server/balances/balance_book.h"
#include "server/game/result_codes.h"
#include "server/matches/match_book.h"

namespace Server {

Platform::Result<ReportAnswer> RoundExperienceRule::Pay(Connection& connection, std::int64_t uid,
                                                        const RewardReport& report, const ServerDay&) const {
  auto sits = SitsIn(connection, uid, report.name);
  if (!sits) return sits.status();
  if (!*sits) return ReportAnswer{ResultCode::RuleRefused, "You have no seat in this match.", {}};
  // Inserting first and crediting only if a row was added makes the table decide who is paid. A
  // conflict is not an error; it leaves Changes at 0 and skips the credit.
  auto mark = connection.Prepare("INSERT INTO match_experience (seq_id, uid) VALUES (?, ?) ON CONFLICT DO NOTHING");
  if (auto ran = mark.Bind(report.name).Bind(uid).Run(); !ran) return ran;
  if (connection.Changes() > 0) {
    const UnitAmount experience{"experience", _experience};
    auto applied = BalanceBook::Apply(connection, uid, {&experience, 1});
    if (!applied) return applied.status();
  }
  auto balances = BalanceBook::Read(connection, uid);
  if (!balances) return balances.status();
  return ReportAnswer{ResultCode::Success, "", std::move(balances).value()};
}

}  // namespace Server
