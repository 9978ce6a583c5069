#pragma once
// Reading a match and its seats, and ranking them into the result the
// result request answers. Every call runs inside the caller's transaction.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/result.h"
#include "protocol/messages/game_list_records.h"
#include "protocol/messages/match_result_records.h"
#include "server/storage/database.h"

namespace Server {

bool IsRace(GameMessage::ESolitaireGameItemType kind);

struct MatchRow {
  std::string seqId;
  std::int32_t entryId = 0;
  std::int32_t gameId = 0;
  std::int32_t playerCount = 0;
  std::int32_t maxScore = 0;
  std::int64_t createdMs = 0;
  std::int64_t waitEndMs = 0;
  std::int64_t deadlineMs = 0;
  bool completed = false;
};

struct SeatRow {
  std::int32_t seat = 0;
  std::optional<std::int64_t> uid;  // none for a bot
  std::string name;
  std::string avatar;
  std::int32_t frameId = 0;
  std::optional<std::int32_t> score;
  std::int64_t scoredMs = 0;
};

Platform::Result<std::optional<MatchRow>> ReadMatch(Connection& connection, std::string_view seqId);
// The columns SeatAt reads, from `first` on, in this order.
inline constexpr std::string_view kSeatColumns = "seat, uid, name, avatar, frame_id, score, scored_ms";
SeatRow SeatAt(const Query& query, int first);
Platform::Result<std::vector<SeatRow>> ReadSeats(Connection& connection, std::string_view seqId);
// The accounts a match has paid (regular prizes at completion, race claims).
Platform::Result<std::set<std::int64_t>> PaidSeats(Connection& connection, std::string_view seqId);

std::vector<GameMessage::MSGReward> RewardsByRank(const GameMessage::MSGGameData& entry);
// The first prize (ascending rank) whose rank is at least `rank`.
std::vector<GameMessage::MSGUnit> PrizeOf(const std::vector<GameMessage::MSGReward>& byRank, std::int32_t rank);
// Score descending, ties to the earlier score; unscored seats last.
std::vector<SeatRow> Ranked(std::vector<SeatRow> seats);

// The ranking. A race seat with a prize reads "claimed" until its claim is
// paid, then "completed".
Platform::Result<GameMessage::MSGGameResultData> ResultOf(Connection& connection, const MatchRow& match,
                                                          const GameMessage::MSGGameData& entry,
                                                          std::int64_t dayOffsetMinutes);
// The same from seats and payouts already read.
GameMessage::MSGGameResultData ResultFrom(const MatchRow& match, const GameMessage::MSGGameData& entry,
                                          std::vector<SeatRow> seats, const std::set<std::int64_t>& paid,
                                          std::int64_t dayOffsetMinutes);

}  // namespace Server
