/*
 * Lists an account's match records, marks them collected and pays race prizes. List reads matches,
 * seats and payouts in one Read call, joins them in memory and has ResultFrom rank each match
 * before the records are split into lists. Collect and ClaimRace check the match, the seat and
 * completion before they write. Rows in match_payouts decide whether a race prize is still open,
 * and rows in match_collections decide where a completed record with a prize is listed, so
 * ClaimRace writes to both tables.
 */
#include "server/matches/match_records.h"

#include <map>
#include <set>

#include "platform/core/log.h"
#include "server/balances/balance_book.h"
#include "server/balances/prize_units.h"
#include "server/game/result_codes.h"
#include "server/matches/match_rows.h"

namespace Server {

namespace {

using GameMessage::MSGGameRecordData;
using GameMessage::MSGGameResultData;
using GameMessage::MSGUnit;
using GameMessage::TextOf;

constexpr const char* kTag = "[Records]";

// The pointer leads into result.rankList, so the result must outlive it. Null means the account
// holds no seat; callers skip the record or refuse the request.
const GameMessage::MSGGameResultPlayerData* OwnRow(const MSGGameResultData& result, std::int64_t uid) {
  for (const auto& row : result.rankList) {
    if (row.uid == uid) return &row;
  }
  return nullptr;
}

// Until the match completes, the rank and the rewards stay empty, because a later score can still
// change the order. The score and the status are filled in either way.
MSGGameRecordData RecordOf(const MSGGameResultData& result, const GameMessage::MSGGameResultPlayerData& row,
                           bool completed) {
  MSGGameRecordData record;
  record.createTime = result.createTime;
  record.createDate = result.createDate;
  record.pkScore = row.score;
  record.pkResult = completed ? std::to_string(row.rank) : "";
  record.skinId = row.skinId;
  record.title = result.title;
  record.pkSeqId = result.pkSeqId;
  record.pkId = result.pkId;
  record.status = row.status;
  if (completed) record.rewards = row.rewards;
  record.uid = row.uid;
  record.userName = row.name;
  record.avatar = row.avatar;
  record.note = "";
  return record;
}

// Unit totals of a list, zero amounts left out, for comparing what was
// stated with what was paid.
std::map<std::string, std::int64_t> Totals(const std::vector<UnitAmount>& units) {
  // Amounts of one unit are added up, so entries of 5 and 3 compare equal to a single 8, and the
  // order of the list does not matter.
  std::map<std::string, std::int64_t> totals;
  for (const UnitAmount& unit : units) {
    if (unit.number != 0) totals[unit.unit] += unit.number;
  }
  return totals;
}

// What match_payouts holds for the account in this match. No row gives an empty list, not an
// error; a stored text that does not parse fails the call.
Platform::Result<std::vector<UnitAmount>> PaidTo(Connection& connection, std::string_view seqId, std::int64_t uid) {
  auto query = connection.Prepare("SELECT rewards FROM match_payouts WHERE seq_id = ? AND uid = ?");
  query.Bind(seqId).Bind(uid);
  auto row = query.Next();
  if (!row) return row.status();
  std::vector<UnitAmount> paid;
  if (!*row) return paid;
  auto units = Platform::Json::Read<std::vector<MSGUnit>>(query.Text(0));
  if (!units) return Platform::Status::Fail("stored payout unreadable: " + units.error());
  for (const MSGUnit& unit : *units) paid.push_back({std::string(TextOf(unit.unit)), unit.number});
  return paid;
}

}  // namespace

// A failed insert comes back as a status, which callers return at once so that no success is
// answered without the mark.
Platform::Status MarkCollected(Connection& connection, std::string_view seqId, std::int64_t uid, std::int64_t nowMs) {
  return connection.Prepare("INSERT OR IGNORE INTO match_collections (seq_id, uid, collected_ms) VALUES (?, ?, ?)")
      .Bind(seqId)
      .Bind(uid)
      .Bind(nowMs)
      .Run();
}

MatchRecords::MatchRecords(Database& database, const GameSettings& settings, const GameCatalog& catalog)
    : _database(database), _settings(settings), _catalog(catalog) {}

// Null when the catalogue has no entry of this id. List then leaves the match out, and ClaimRace
// refuses the claim.
const GameMessage::MSGGameData* MatchRecords::EntryOf(std::int32_t entryId) const {
  for (const auto& entry : _catalog.games) {
    if (entry.id == entryId) return &entry;
  }
  return nullptr;
}

// Three reads whatever the number of records: the caller's matches, every
// seat of them, and their payouts.
Platform::Result<GameMessage::MSGGameRecordsDataList> MatchRecords::List(std::int64_t uid) {
  return _database.Read([&](Connection& connection) -> Platform::Result<GameMessage::MSGGameRecordsDataList> {
    struct Listed {
      MatchRow match;
      bool collected = false;
      std::vector<SeatRow> seats;
      std::set<std::int64_t> paid;
    };
    std::vector<Listed> listed;
    // Holds positions in `listed` by match id. Positions stay valid while the vector grows, where
    // pointers to its elements would not.
    std::map<std::string, std::size_t, std::less<>> at;
    // The order set here is the order of the answer: the last loop appends records as they come,
    // so the lists need no sorting. The left join keeps matches without a collection row, and its
    // null uid then reads as not collected.
    auto matches = connection.Prepare(
        "SELECT m.seq_id, m.entry_id, m.game_id, m.player_count, m.max_score, m.created_ms, m.wait_end_ms, "
        "m.deadline_ms, m.completed_ms IS NOT NULL, c.uid IS NOT NULL FROM match_seats s "
        "JOIN matches m ON m.seq_id = s.seq_id "
        "LEFT JOIN match_collections c ON c.seq_id = s.seq_id AND c.uid = s.uid "
        "WHERE s.uid = ? ORDER BY m.created_ms DESC, m.seq_id");
    matches.Bind(uid);
    for (;;) {
      auto row = matches.Next();
      if (!row) return row.status();
      if (!*row) break;
      Listed entry;
      entry.match = {matches.Text(0),  static_cast<std::int32_t>(matches.Int(1)),
                     static_cast<std::int32_t>(matches.Int(2)), static_cast<std::int32_t>(matches.Int(3)),
                     static_cast<std::int32_t>(matches.Int(4)), matches.Int(5), matches.Int(6), matches.Int(7),
                     matches.Int(8) != 0};
      entry.collected = matches.Int(9) != 0;
      at.emplace(entry.match.seqId, listed.size());
      listed.push_back(std::move(entry));
    }
    // The match id takes column 0, ahead of the seat columns, so SeatAt starts reading at column 1
    // below.
    auto seats = connection.Prepare("SELECT o.seq_id, " + std::string(kSeatColumns) +
                                    " FROM match_seats o WHERE o.seq_id IN "
                                    "(SELECT seq_id FROM match_seats WHERE uid = ?) ORDER BY o.seq_id, o.seat");
    seats.Bind(uid);
    for (;;) {
      auto row = seats.Next();
      if (!row) return row.status();
      if (!*row) break;
      // A seat whose match row was not found by the join above has no position here and is passed
      // over.
      if (auto found = at.find(seats.Text(0)); found != at.end()) listed[found->second].seats.push_back(SeatAt(seats, 1));
    }
    auto payouts = connection.Prepare(
        "SELECT seq_id, uid FROM match_payouts WHERE seq_id IN (SELECT seq_id FROM match_seats WHERE uid = ?)");
    payouts.Bind(uid);
    for (;;) {
      auto row = payouts.Next();
      if (!row) return row.status();
      if (!*row) break;
      if (auto found = at.find(payouts.Text(0)); found != at.end()) listed[found->second].paid.insert(payouts.Int(1));
    }

    GameMessage::MSGGameRecordsDataList lists;
    // Caps the collected list alone. As records arrive newest first, a limit of 2 with three
    // collected records drops the oldest; open and claimable ones are not cut.
    const std::size_t awardedLimit = static_cast<std::size_t>(_settings.records.awardedLimit);
    for (Listed& entry : listed) {
      const GameMessage::MSGGameData* game = EntryOf(entry.match.entryId);
      if (game == nullptr) continue;
      const bool completed = entry.match.completed;
      // Prizes come from the catalogue entry as it stands at this call; the payouts only say which
      // accounts were paid, which settles the status of race seats.
      const MSGGameResultData result =
          ResultFrom(entry.match, *game, std::move(entry.seats), entry.paid, _settings.DayOffsetMinutes);
      const auto* own = OwnRow(result, uid);
      if (own == nullptr) continue;
      MSGGameRecordData record = RecordOf(result, *own, completed);
      if (!completed) {
        lists.notAwardedList.push_back(std::move(record));
      } else if (TextOf(own->status) == "claimed") {
        lists.claimList.push_back(std::move(record));
      } else if (entry.collected || own->rewards.empty()) {
        if (lists.awardedList.size() < awardedLimit) lists.awardedList.push_back(std::move(record));
      } else {
        lists.notAwardedList.push_back(std::move(record));
      }
    }
    return lists;
  });
}

// Runs on the caller's connection, so its mark belongs to the report's transaction. The amounts
// stated in the report are compared and logged but not credited, and the answer carries the
// balances as stored.
Platform::Result<ReportAnswer> MatchRecords::Collect(Connection& connection, std::int64_t uid,
                                                     const RewardReport& report, std::int64_t nowMs) const {
  auto match = ReadMatch(connection, report.name);
  if (!match) return match.status();
  if (!*match) return ReportAnswer{ResultCode::BadRequest, "There is no such match.", {}};
  auto sits = SitsIn(connection, uid, report.name);
  if (!sits) return sits.status();
  if (!*sits) return ReportAnswer{ResultCode::RuleRefused, "You have no seat in this match.", {}};
  if (!(*match)->completed) return ReportAnswer{ResultCode::RuleRefused, "This match is not over yet.", {}};
  if (auto marked = MarkCollected(connection, report.name, uid, nowMs); !marked) return marked;
  auto paid = PaidTo(connection, report.name, uid);
  if (!paid) return paid.status();
  // A mismatch does not refuse the report, since the amounts it states have no effect on the
  // balance.
  if (Totals(*paid) != Totals(report.rewards)) {
    Platform::Log::Warning(kTag, "match ", report.name, ": account ", uid,
                           " collected stating amounts other than the prize paid at completion");
  }
  auto balances = BalanceBook::Read(connection, uid);
  if (!balances) return balances.status();
  return ReportAnswer{ResultCode::Success, "", std::move(balances).value()};
}

Platform::Result<MatchAnswer<GameMessage::MSGHundredRaceClaimData>> MatchRecords::ClaimRace(std::int64_t uid,
                                                                                            std::string_view seqId,
                                                                                            std::int64_t nowMs) {
  using Claim = GameMessage::MSGHundredRaceClaimData;
  using Answer = MatchAnswer<Claim>;
  // The payout row, the credit and the collected mark are made inside one Write call, so they
  // belong together; moving one out would let a prize be recorded without being credited, or the
  // reverse.
  return _database.Write([&](Connection& connection) -> Platform::Result<Answer> {
    auto match = ReadMatch(connection, seqId);
    if (!match) return match.status();
    if (!*match) return Answer{ResultCode::BadRequest, "There is no such match.", {}};
    const GameMessage::MSGGameData* entry = EntryOf((*match)->entryId);
    if (entry == nullptr || !IsRace(entry->playKind))
      return Answer{ResultCode::RuleRefused, "Only a race prize is claimed.", {}};
    // The day offset affects only the result's createDate, which a claim does not use, so 0 will
    // do.
    auto result = ResultOf(connection, **match, *entry, 0);
    if (!result) return result.status();
    const auto* own = OwnRow(*result, uid);
    if (own == nullptr) return Answer{ResultCode::RuleRefused, "You have no seat in this match.", {}};
    if (!(*match)->completed) return Answer{ResultCode::RuleRefused, "This race is not over yet.", {}};
    Claim claim;
    // Holds only for a completed race with a prize and no payout row. A repeated claim or a rank
    // without a prize skips the payment but still succeeds, with empty rewards and the current
    // balances.
    if (TextOf(own->status) == "claimed") {
      auto mark = connection.Prepare(
          "INSERT OR IGNORE INTO match_payouts (seq_id, uid, rewards, paid_ms) VALUES (?, ?, ?, ?)");
      if (auto ran = mark.Bind(seqId).Bind(uid).Bind(Platform::Json::Write(own->rewards)).Bind(nowMs).Run(); !ran)
        return ran;
      // Changes must be read right after the insert. Zero means the payout row already existed, so
      // the prize is not credited a second time.
      if (connection.Changes() > 0) {
        auto credited = CreditPrize(connection, uid, own->rewards, _catalog.conf.level2Exp);
        if (!credited) return credited.status();
        if (credited->empty())
          Platform::Log::Warning(kTag, "race ", seqId, ": the prize of account ", uid, " does not fit its balance");
        // Reports the list CreditPrize returned rather than the catalogue prize.
        claim.rewards = std::move(credited).value();
      }
    }
    // Without this mark the paid race would read as completed but uncollected, and List would put
    // it among the records not yet awarded.
    if (auto marked = MarkCollected(connection, seqId, uid, nowMs); !marked) return marked;
    // Read after the credit, so the assets include the prize just paid.
    auto balances = BalanceBook::Read(connection, uid);
    if (!balances) return balances.status();
    for (const UnitAmount& amount : *balances)
      claim.assets.push_back({amount.unit, static_cast<std::int32_t>(amount.number)});
    return Answer{ResultCode::Success, "", std::move(claim)};
  });
}

}  // namespace Server
