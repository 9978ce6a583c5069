/*
 * Reads an account's balances as a list and applies signed changes to them. Read starts from the
 * fixed units, fills in the stored amounts and appends the remaining units. Apply sums the deltas
 * per unit, works out the new totals with Current, and starts writing only when all of them are in
 * range. Checking and writing are separate statements, so both must run in one write transaction,
 * or another writer could change an amount in between.
 */
#include "server/balances/balance_book.h"

#include <algorithm>
#include <map>
#include <string>

namespace Server::BalanceBook {

namespace {

constexpr std::int64_t kMostAmount = INT32_MAX;

// A missing row counts as zero, so a unit needs no row before its first credit.
Platform::Result<std::int64_t> Current(Connection& connection, std::int64_t uid, const std::string& unit) {
  auto query = connection.Prepare("SELECT amount FROM balances WHERE uid = ? AND unit = ?");
  query.Bind(uid).Bind(unit);
  auto row = query.Next();
  if (!row) return row.status();
  return *row ? query.Int(0) : 0;
}

}  // namespace

Platform::Result<std::vector<UnitAmount>> Read(Connection& connection, std::int64_t uid) {
  std::vector<UnitAmount> listed;
  for (const char* unit : kListedUnits) listed.push_back({unit, 0});
  auto query = connection.Prepare("SELECT unit, amount FROM balances WHERE uid = ? ORDER BY unit");
  query.Bind(uid);
  std::vector<UnitAmount> others;
  for (;;) {
    auto row = query.Next();
    if (!row) return row.status();
    if (!*row) break;
    UnitAmount amount{query.Text(0), query.Int(1)};
    auto slot = std::find_if(listed.begin(), listed.end(), [&](const UnitAmount& a) { return a.unit == amount.unit; });
    if (slot != listed.end()) {
      slot->number = amount.number;
    } else {
      others.push_back(std::move(amount));
    }
  }
  listed.insert(listed.end(), others.begin(), others.end());
  return listed;
}

Platform::Result<ApplyOutcome> Apply(Connection& connection, std::int64_t uid, std::span<const UnitAmount> deltas) {
  // Several deltas of one unit add up before the check.
  std::map<std::string, std::int64_t> sums;
  // With 40 held, deltas of +50 and -80 sum to -30 and leave 10, although -80 alone would be
  // refused.
  for (const UnitAmount& delta : deltas) sums[delta.unit] += delta.number;
  std::map<std::string, std::int64_t> after;
  for (const auto& [unit, sum] : sums) {
    auto current = Current(connection, uid, unit);
    if (!current) return current.status();
    const std::int64_t next = *current + sum;
    // Both limits are inclusive: a total of exactly 0 or exactly kMostAmount passes.
    if (next < 0) return ApplyOutcome::WouldGoNegative;
    if (next > kMostAmount) return ApplyOutcome::WouldOverflow;
    after[unit] = next;
  }
  for (const auto& [unit, amount] : after) {
    // Stores the total worked out above, not the delta. If a later unit's write fails, earlier
    // ones have already run, so the caller must roll back on a failed result.
    auto write = connection.Prepare(
        "INSERT INTO balances (uid, unit, amount) VALUES (?, ?, ?) "
        "ON CONFLICT (uid, unit) DO UPDATE SET amount = excluded.amount");
    if (auto written = write.Bind(uid).Bind(unit).Bind(amount).Run(); !written) return written;
  }
  return ApplyOutcome::Applied;
}

}  // namespace Server::BalanceBook
