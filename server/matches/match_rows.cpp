/*
 * Reads a match with its seats and payouts and turns them into a ranked result. ResultOf fetches
 * the rows and calls ResultFrom, which needs no database and so also serves the record list, where
 * rows are loaded in bulk. ResultFrom orders the seats with Ranked, finds the prize of each rank
 * with PrizeOf and derives each row's status from the match and its payouts. PrizeOf relies on the
 * ascending order RewardsByRank produces.
 */
#include "server/matches/match_rows.h"

#include <algorithm>

#include "server/time/server_day.h"

namespace Server {

using GameMessage::ESolitaireGameItemType;
using GameMessage::MSGGameData;
using GameMessage::MSGGameResultData;
using GameMessage::MSGUnit;

// Decides how a prize is paid: ClaimRace refuses other kinds, and ResultFrom gives the status
// "claimed" to these two alone.
bool IsRace(ESolitaireGameItemType kind) {
  return kind == ESolitaireGameItemType::ThreeCardDraw100Player || kind == ESolitaireGameItemType::OneCardDraw100Player;
}

// An unknown id gives an empty optional, while a failed read gives a status, so callers test both.
// The row is filled by position: the column order must follow the fields of MatchRow.
Platform::Result<std::optional<MatchRow>> ReadMatch(Connection& connection, std::string_view seqId) {
  auto query = connection.Prepare(
      "SELECT seq_id, entry_id, game_id, player_count, max_score, created_ms, wait_end_ms, deadline_ms, "
      "completed_ms IS NOT NULL FROM matches WHERE seq_id = ?");
  query.Bind(seqId);
  auto row = query.Next();
  if (!row) return row.status();
  if (!*row) return std::optional<MatchRow>();
  return std::optional<MatchRow>(MatchRow{query.Text(0), static_cast<std::int32_t>(query.Int(1)),
                                          static_cast<std::int32_t>(query.Int(2)),
                                          static_cast<std::int32_t>(query.Int(3)),
                                          static_cast<std::int32_t>(query.Int(4)), query.Int(5), query.Int(6),
                                          query.Int(7), query.Int(8) != 0});
}

// `first` is the column of `seat`: 0 in ReadSeats, 1 in the record list, where the match id comes
// first.
SeatRow SeatAt(const Query& query, int first) {
  SeatRow seat;
  seat.seat = static_cast<std::int32_t>(query.Int(first));
  if (!query.IsNull(first + 1)) seat.uid = query.Int(first + 1);
  seat.name = query.Text(first + 2);
  seat.avatar = query.Text(first + 3);
  seat.frameId = static_cast<std::int32_t>(query.Int(first + 4));
  // A null score stays empty instead of becoming 0, because Ranked places a real 0 ahead of a seat
  // that has not scored.
  if (!query.IsNull(first + 5)) seat.score = static_cast<std::int32_t>(query.Int(first + 5));
  seat.scoredMs = query.IsNull(first + 6) ? 0 : query.Int(first + 6);
  return seat;
}

Platform::Result<std::vector<SeatRow>> ReadSeats(Connection& connection, std::string_view seqId) {
  auto query = connection.Prepare("SELECT " + std::string(kSeatColumns) + " FROM match_seats WHERE seq_id = ? ORDER BY seat");
  query.Bind(seqId);
  std::vector<SeatRow> seats;
  for (;;) {
    auto row = query.Next();
    if (!row) return row.status();
    if (!*row) break;
    seats.push_back(SeatAt(query, 0));
  }
  return seats;
}

Platform::Result<std::set<std::int64_t>> PaidSeats(Connection& connection, std::string_view seqId) {
  auto query = connection.Prepare("SELECT uid FROM match_payouts WHERE seq_id = ?");
  query.Bind(seqId);
  std::set<std::int64_t> paid;
  for (;;) {
    auto row = query.Next();
    if (!row) return row.status();
    if (!*row) break;
    paid.insert(query.Int(0));
  }
  return paid;
}

// Sorts a copy, leaving the catalogue entry as it was. The sort is stable, so of two prizes with
// the same rank the one listed first is the one PrizeOf finds.
std::vector<GameMessage::MSGReward> RewardsByRank(const MSGGameData& entry) {
  auto rewards = entry.rewardDatas;
  std::stable_sort(rewards.begin(), rewards.end(), [](const auto& a, const auto& b) { return a.rank < b.rank; });
  return rewards;
}

// Each prize covers the ranks down from the previous one. With prizes at ranks 1, 3 and 10, rank 2
// gets the prize of 3, rank 4 that of 10, and rank 11 nothing.
std::vector<MSGUnit> PrizeOf(const std::vector<GameMessage::MSGReward>& byRank, std::int32_t rank) {
  for (const auto& reward : byRank) {
    if (reward.rank >= rank) return reward.rewards;
  }
  return {};
}

// For example, seats 0 and 1 both score 500, at 2000 ms and 1000 ms, and seat 2 has no score: the
// order is 1, 0, 2. The seat number settles what is left, so the order is the same on every read.
std::vector<SeatRow> Ranked(std::vector<SeatRow> seats) {
  std::stable_sort(seats.begin(), seats.end(), [](const SeatRow& a, const SeatRow& b) {
    if (a.score.has_value() != b.score.has_value()) return a.score.has_value();
    if (!a.score) return a.seat < b.seat;
    if (*a.score != *b.score) return *a.score > *b.score;
    if (a.scoredMs != b.scoredMs) return a.scoredMs < b.scoredMs;
    return a.seat < b.seat;
  });
  return seats;
}

Platform::Result<MSGGameResultData> ResultOf(Connection& connection, const MatchRow& match, const MSGGameData& entry,
                                             std::int64_t dayOffsetMinutes) {
  auto seats = ReadSeats(connection, match.seqId);
  if (!seats) return seats.status();
  auto paid = PaidSeats(connection, match.seqId);
  if (!paid) return paid.status();
  return ResultFrom(match, entry, std::move(seats).value(), *paid, dayOffsetMinutes);
}

MSGGameResultData ResultFrom(const MatchRow& match, const MSGGameData& entry, std::vector<SeatRow> seats,
                             const std::set<std::int64_t>& paid, std::int64_t dayOffsetMinutes) {
  const auto byRank = RewardsByRank(entry);
  MSGGameResultData result;
  result.pkPlayerCount = match.playerCount;
  result.playKind = entry.playKind;
  // Spells the prizes out rank by rank. Prizes at 1 and 3 give four entries: ranks 1, 2 and 3,
  // then the one for rank 4, which is empty because no prize reaches past the highest rank. With
  // no prizes, that empty entry is the only one.
  const std::int32_t highest = byRank.empty() ? 0 : byRank.back().rank;
  for (std::int32_t rank = 1; rank <= highest; ++rank) result.gradeRewards.push_back(PrizeOf(byRank, rank));
  result.gradeRewards.push_back(PrizeOf(byRank, highest + 1));
  result.title = entry.title;
  result.resultId = match.seqId;
  result.pkId = match.entryId;
  result.pkSeqId = match.seqId;
  result.createTime = match.createdMs;
  result.createDate = ServerDayAt(match.createdMs, dayOffsetMinutes).formatDate;
  std::int32_t rank = 0;
  for (const SeatRow& seat : Ranked(std::move(seats))) {
    GameMessage::MSGGameResultPlayerData row;
    row.avatar = seat.avatar;
    row.frameId = seat.frameId;
    row.name = seat.name;
    row.uid = static_cast<std::int32_t>(seat.uid.value_or(0));
    row.score = seat.score.value_or(0);
    // Ranks run on without sharing, so equal scores still get different ranks and prizes.
    row.rank = ++rank;
    row.rewards = PrizeOf(byRank, rank);
    row.note = "";
    // A bot's seat has no uid and so never waits for a claim.
    const bool waitingClaim =
        IsRace(entry.playKind) && seat.uid && !row.rewards.empty() && !paid.contains(*seat.uid);
    row.status = !match.completed ? "processing" : waitingClaim ? "claimed" : "completed";
    result.rankList.push_back(std::move(row));
  }
  return result;
}


}  // namespace Server
