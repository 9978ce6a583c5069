#pragma once
// The "RANK" board: periods of `rank.periodSeconds` counted from the epoch.
// A player's score is the sum of their own accepted scores in the period
// (bots have no account and never rank). PROCESSING until the period ends,
// BILLING for `rank.billingSeconds`, then COMPLETED: scores landing after
// the end count in the next period, so a finished board's ranks stay as
// they were. Each player settles a finished board once; the settlement pays
// the bracket their rank falls in.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/result.h"
#include "protocol/messages/leaderboard_records.h"
#include "server/matches/match_book.h"
#include "server/settings/game_settings.h"
#include "server/storage/database.h"

namespace Server {

inline constexpr const char* kRankKind = "RANK";
inline constexpr std::int32_t kRankConfigId = 1;

class RankBoard {
 public:
  // Rows of the whole ranking beyond which only the caller's own is added.
  static constexpr std::size_t kDetailRows = 100;
  static constexpr std::size_t kTopRows = 3;

  RankBoard(Database& database, const RankSettings& settings, std::int32_t level2Exp);

  // The caller's entrance: the oldest finished board they have an unsettled
  // row on, else the running one.
  Platform::Result<GameMessage::MSGEntranceData> Entrance(std::int64_t uid, std::int64_t nowMs);
  // The top `rows` rows and the caller's own.
  Platform::Result<MatchAnswer<GameMessage::MSGLeaderboardData>> Ranking(std::int64_t uid, std::int32_t activityId,
                                                                         std::int32_t configId, std::size_t rows,
                                                                         std::int64_t nowMs);
  // Pays the caller's bracket of a completed board once and answers its
  // first unit (a zero diamond unit when nothing is paid).
  Platform::Result<MatchAnswer<GameMessage::MSGUnit>> Settle(std::int64_t uid, std::int32_t activityId,
                                                             std::int32_t configId, std::int64_t nowMs);

  std::string PhaseOf(std::int64_t period, std::int64_t nowMs) const;

 private:
  struct Standing {
    std::int64_t uid = 0;
    std::int64_t score = 0;
  };
  std::int64_t PeriodMs() const { return _settings.periodSeconds * 1000; }
  std::int64_t PeriodAt(std::int64_t nowMs) const { return nowMs / PeriodMs(); }
  // A request's board, or a refusal text.
  std::optional<std::string> CheckBoard(std::int32_t activityId, std::int32_t configId, std::int64_t nowMs) const;
  Platform::Result<std::vector<Standing>> Standings(Connection& connection, std::int64_t period) const;
  std::vector<GameMessage::MSGUnit> PrizeOf(std::int32_t rank) const;

  Database& _database;
  const RankSettings& _settings;
  std::int32_t _level2Exp;
};

}  // namespace Server
