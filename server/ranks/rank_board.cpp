/*
 * Ranks are worked out from match_seats whenever they are asked for, and Ranking and Settle share
 * that one query, so the rank shown and the rank paid follow the same order. An activity id is
 * simply the number of a period, and the phase follows from that number and the current time.
 * Settle leaves a row in rank_settlements, which both blocks a second payment and lets Entrance
 * move on to the next board.
 */
#include "server/ranks/rank_board.h"

#include <algorithm>

#include "platform/core/log.h"
#include "server/accounts/account_store.h"
#include "server/balances/prize_units.h"
#include "server/game/result_codes.h"

namespace Server {

namespace {

constexpr const char* kTag = "[Rank]";

template <class Record>
MatchAnswer<Record> Refused(std::int32_t code, std::string message) {
  return {code, std::move(message), {}};
}

}  // namespace

RankBoard::RankBoard(Database& database, const RankSettings& settings, std::int32_t level2Exp)
    : _database(database), _settings(settings), _level2Exp(level2Exp) {}

std::string RankBoard::PhaseOf(std::int64_t period, std::int64_t nowMs) const {
  // With periods of 100 s and 10 s of billing, period 2 ends at 300000 ms: it is PROCESSING before
  // that, BILLING up to 309999 ms and COMPLETED from 310000 ms.
  const std::int64_t end = (period + 1) * PeriodMs();
  if (nowMs < end) return "PROCESSING";
  if (nowMs < end + _settings.billingSeconds * 1000) return "BILLING";
  return "COMPLETED";
}

std::optional<std::string> RankBoard::CheckBoard(std::int32_t activityId, std::int32_t configId,
                                                 std::int64_t nowMs) const {
  // The running period passes, since its board can be viewed while scores still come in; Settle
  // adds its own phase check. Later periods are refused.
  if (configId != kRankConfigId || activityId < 0 || activityId > PeriodAt(nowMs)) return "There is no such board.";
  return std::nullopt;
}

std::vector<GameMessage::MSGUnit> RankBoard::PrizeOf(std::int32_t rank) const {
  // Settle passes 0 for a player who is not on the board, which earns nothing.
  if (rank < 1) return {};
  std::vector<RankReward> byRank = _settings.rewardDatas;
  std::stable_sort(byRank.begin(), byRank.end(), [](const auto& a, const auto& b) { return a.rank < b.rank; });
  for (const RankReward& reward : byRank) {
    // Each reward's rank is the last place its bracket covers, so after sorting the first one not
    // below the given rank applies. With brackets at 1, 3 and 10, rank 2 gets the reward of 3,
    // rank 4 that of 10, and rank 11 nothing.
    if (reward.rank < rank) continue;
    std::vector<GameMessage::MSGUnit> units;
    for (const UnitAmount& unit : reward.rewards) units.push_back({unit.unit, static_cast<std::int32_t>(unit.number)});
    return units;
  }
  return {};
}

// Highest total first; a tie goes to the player who reached it earlier.
Platform::Result<std::vector<RankBoard::Standing>> RankBoard::Standings(Connection& connection,
                                                                        std::int64_t period) const {
  // The window includes its start and excludes its end, so a score on the boundary counts in one
  // period only. Ordering by uid last makes the order total: two players level on score and time
  // keep the same ranks from one call to the next.
  auto query = connection.Prepare(
      "SELECT uid, SUM(score) AS total, MAX(scored_ms) AS last FROM match_seats "
      "WHERE uid IS NOT NULL AND flagged = 0 AND score > 0 AND scored_ms >= ? AND scored_ms < ? "
      "GROUP BY uid ORDER BY total DESC, last ASC, uid ASC");
  query.Bind(period * PeriodMs()).Bind((period + 1) * PeriodMs());
  std::vector<Standing> standings;
  for (;;) {
    auto row = query.Next();
    if (!row) return row.status();
    // A failed step was returned above; an empty row here means the ranking is complete.
    if (!*row) break;
    standings.push_back({query.Int(0), query.Int(1)});
  }
  return standings;
}

Platform::Result<GameMessage::MSGEntranceData> RankBoard::Entrance(std::int64_t uid, std::int64_t nowMs) {
  const std::int64_t running = PeriodAt(nowMs);
  return _database.Read([&](Connection& connection) -> Platform::Result<GameMessage::MSGEntranceData> {
    // Integer division turns a score's time into its period number, as PeriodAt does. The bound on
    // scored_ms leaves out the running period, and the same score and flag conditions as in
    // Standings keep out boards the player has no rank on.
    auto unsettled = connection.Prepare(
        "SELECT s.scored_ms / ?1 AS period FROM match_seats s "
        "WHERE s.uid = ?2 AND s.flagged = 0 AND s.score > 0 AND s.scored_ms < ?3 "
        "AND NOT EXISTS (SELECT 1 FROM rank_settlements r WHERE r.period = s.scored_ms / ?1 AND r.uid = s.uid) "
        "ORDER BY period LIMIT 1");
    unsettled.Bind(PeriodMs()).Bind(uid).Bind(running * PeriodMs());
    auto row = unsettled.Next();
    if (!row) return row.status();
    // The board offered may still be in BILLING, in which case Settle refuses it until that phase
    // is over.
    const std::int64_t period = *row ? unsettled.Int(0) : running;
    GameMessage::MSGEntranceData entrance;
    entrance.activityId = static_cast<std::int32_t>(period);
    entrance.entranceKind = kRankKind;
    entrance.time = (period + 1) * PeriodMs();
    entrance.artStyle = "";
    entrance.configId = kRankConfigId;
    entrance.rankStatus = PhaseOf(period, nowMs);
    return entrance;
  });
}

Platform::Result<MatchAnswer<GameMessage::MSGLeaderboardData>> RankBoard::Ranking(std::int64_t uid,
                                                                                  std::int32_t activityId,
                                                                                  std::int32_t configId,
                                                                                  std::size_t rows,
                                                                                  std::int64_t nowMs) {
  using Answer = MatchAnswer<GameMessage::MSGLeaderboardData>;
  if (auto refusal = CheckBoard(activityId, configId, nowMs))
    return Refused<GameMessage::MSGLeaderboardData>(ResultCode::BadRequest, *refusal);
  return _database.Read([&](Connection& connection) -> Platform::Result<Answer> {
    auto standings = Standings(connection, activityId);
    if (!standings) return standings.status();
    GameMessage::MSGLeaderboardData board;
    board.activityKind = kRankKind;
    board.activityId = activityId;
    board.rankConfigId = configId;
    board.rankStatus = PhaseOf(activityId, nowMs);
    for (std::size_t i = 0; i < standings->size(); ++i) {
      const Standing& standing = (*standings)[i];
      const bool own = standing.uid == uid;
      if (own) board.userRank = static_cast<std::int32_t>(i + 1);
      // The walk goes on past the top rows only to find the caller, and skips the account lookup
      // for everyone else. With 3 rows and the caller in seventh place, indexes 0 to 2 are added,
      // 3 to 5 skipped, and 6 added as the last row.
      if (i >= rows && !own) continue;
      auto account = AccountStore::Find(connection, standing.uid);
      if (!account) return account.status();
      GameMessage::MSGLeaderboardPlayerData row;
      row.uid = static_cast<std::int32_t>(standing.uid);
      // A player whose account is not found keeps their place, without a name or avatar, so the
      // ranks below do not shift.
      if (*account) {
        row.avatar = (*account)->avatar;
        row.userName = (*account)->name;
        row.frameId = (*account)->frameId;
      }
      row.rank = static_cast<std::int32_t>(i + 1);
      // The sum is 64 bits wide and the message field 32, so a larger total is capped instead of
      // wrapping round.
      row.score = static_cast<std::int32_t>(std::min<std::int64_t>(standing.score, INT32_MAX));
      row.rankRewards = PrizeOf(row.rank);
      board.rankData.push_back(std::move(row));
      if (i >= rows) break;  // the caller's own row, past the top rows
    }
    return Answer{ResultCode::Success, "", std::move(board)};
  });
}

Platform::Result<MatchAnswer<GameMessage::MSGUnit>> RankBoard::Settle(std::int64_t uid, std::int32_t activityId,
                                                                      std::int32_t configId, std::int64_t nowMs) {
  using Answer = MatchAnswer<GameMessage::MSGUnit>;
  if (auto refusal = CheckBoard(activityId, configId, nowMs))
    return Refused<GameMessage::MSGUnit>(ResultCode::BadRequest, *refusal);
  if (PhaseOf(activityId, nowMs) != "COMPLETED")
    return Refused<GameMessage::MSGUnit>(ResultCode::RuleRefused, "This board is not settled yet.");
  return _database.Write([&](Connection& connection) -> Platform::Result<Answer> {
    auto standings = Standings(connection, activityId);
    if (!standings) return standings.status();
    // Stays 0 when the caller has no counted score in the period; they then settle with an empty
    // prize.
    std::int32_t rank = 0;
    for (std::size_t i = 0; i < standings->size(); ++i) {
      if ((*standings)[i].uid == uid) rank = static_cast<std::int32_t>(i + 1);
    }
    const auto prize = PrizeOf(rank);
    GameMessage::MSGUnit answer{std::string("diamond"), 0};
    // The row is written even for an empty prize, otherwise Entrance would keep offering this
    // board to a ranked player outside the brackets.
    auto mark = connection.Prepare(
        "INSERT OR IGNORE INTO rank_settlements (period, uid, rewards, settled_ms) VALUES (?, ?, ?, ?)");
    if (auto ran = mark.Bind(std::int64_t{activityId}).Bind(uid).Bind(Platform::Json::Write(prize)).Bind(nowMs).Run();
        !ran)
      return ran;
    // No change means the insert was ignored because the board was already settled. Crediting
    // depends on this, so a repeated call succeeds with the zero diamond unit and pays nothing.
    if (connection.Changes() > 0 && !prize.empty()) {
      auto credited = CreditPrize(connection, uid, prize, _level2Exp);
      if (!credited) return credited.status();
      // Nothing was credited, so the answer stays at zero diamonds.
      if (credited->empty()) {
        Platform::Log::Warning(kTag, "board ", activityId, ": the prize of account ", uid, " does not fit its balance");
      } else {
        answer = credited->front();
      }
    }
    return Answer{ResultCode::Success, "", answer};
  });
}

}  // namespace Server
