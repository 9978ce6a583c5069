#pragma once
// Matches in the database: entering (fee, seating), scores, bots' seats, the
// result deadline, the ranking and the payout. Every change is one write
// transaction, so parallel requests never overfill a match or pay a seat
// twice; payouts and experience are one row per seat under a unique key.

#include <cstdint>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/core/result.h"
#include "protocol/messages/match_result_records.h"
#include "protocol/messages/request_bodies.h"
#include "protocol/messages/solitaire_records.h"
#include "server/game/game_catalog.h"
#include "server/matches/score_bound.h"
#include "server/matches/winnable_seeds.h"
#include "server/settings/game_settings.h"
#include "server/storage/database.h"

namespace Server {

template <class Record>
struct MatchAnswer {
  std::int32_t code = 0;
  std::string message;
  Record record;
};

// A bot's seat waiting to be played.
struct BotSeat {
  std::string seqId;
  std::int32_t seat = 0;
  std::int32_t gameId = 0;
  GameMessage::ESolitaireGameItemType kind{};
  bool operator<(const BotSeat& other) const {
    return seqId != other.seqId ? seqId < other.seqId : seat < other.seat;
  }
};

class MatchBook {
 public:
  // With `winnable`, new matches deal its seeds while it has any.
  MatchBook(Database& database, const GameSettings& settings, const GameCatalog& catalog, ScoreBound bound,
            WinnableSeeds* winnable = nullptr);

  Platform::Result<MatchAnswer<GameMessage::MSGSolitaireData>> Enter(std::int64_t uid,
                                                                     const GameMessage::MSGGameDataRequest& request,
                                                                     std::int64_t nowMs);
  Platform::Result<MatchAnswer<GameMessage::MSGGameResultData>> Submit(std::int64_t uid,
                                                                       const GameMessage::MSGGameResultBody& body,
                                                                       std::int64_t nowMs);

  // Seats bots in every match whose wait is over, and claims for this
  // process every bot seat of an open match still unscored and unclaimed.
  Platform::Result<std::vector<BotSeat>> SeatBots(std::int64_t nowMs);
  // A bot's total; any failure scores 0.
  Platform::Status ScoreBot(const BotSeat& seat, std::int32_t score, std::int64_t nowMs);
  // Seats unscored past their match's deadline score 0.
  Platform::Status ExpireSeats(std::int64_t nowMs);

  // The entry a match was made for, or null.
  const GameMessage::MSGGameData* EntryOf(std::int32_t entryId) const;

 private:
  std::string NewSeqId();
  std::int32_t NewGameId();
  std::int32_t NewMatchSeed(GameMessage::ESolitaireGameItemType kind);

  Database& _database;
  const GameSettings& _settings;
  const GameCatalog& _catalog;
  ScoreBound _bound;
  WinnableSeeds* _winnable;
  std::mutex _randomLock;
  std::mt19937_64 _random;
};

// Whether the account sits in the match (experience is paid only then).
Platform::Result<bool> SitsIn(Connection& connection, std::int64_t uid, std::string_view seqId);

}  // namespace Server
