#pragma once
// A player's match records as /pklist lists them, collecting a completed
// record ("RoundReward" reports) and claiming a race prize. A regular match
// pays as it completes, so collecting pays nothing: it moves the record to
// the collected list. A race prize is paid by its claim, once.

#include <cstdint>
#include <string_view>

#include "platform/core/result.h"
#include "protocol/messages/game_record_records.h"
#include "server/game/game_catalog.h"
#include "server/matches/match_book.h"
#include "server/rewards/reward_rules.h"
#include "server/settings/game_settings.h"
#include "server/storage/database.h"

namespace Server {

// Marks the record collected for the account; a repeat changes nothing.
Platform::Status MarkCollected(Connection& connection, std::string_view seqId, std::int64_t uid, std::int64_t nowMs);

class MatchRecords {
 public:
  MatchRecords(Database& database, const GameSettings& settings, const GameCatalog& catalog);

  // Each of the account's records in exactly one list, newest first.
  Platform::Result<GameMessage::MSGGameRecordsDataList> List(std::int64_t uid);
  Platform::Result<MatchAnswer<GameMessage::MSGHundredRaceClaimData>> ClaimRace(std::int64_t uid,
                                                                                std::string_view seqId,
                                                                                std::int64_t nowMs);
  // Collects inside a report's transaction; the report's `name` is the match.
  Platform::Result<ReportAnswer> Collect(Connection& connection, std::int64_t uid, const RewardReport& report,
                                         std::int64_t nowMs) const;

 private:
  const GameMessage::MSGGameData* EntryOf(std::int32_t entryId) const;

  Database& _database;
  const GameSettings& _settings;
  const GameCatalog& _catalog;
};

// "RoundReward": collecting a completed match's record.
class RoundRewardRule final : public RewardRule {
 public:
  explicit RoundRewardRule(const MatchRecords& records) : _records(records) {}
  Platform::Result<ReportAnswer> Pay(Connection& connection, std::int64_t uid, const RewardReport& report,
                                     const ServerDay& day) const override {
    return _records.Collect(connection, uid, report, day.timestamp);
  }

 private:
  const MatchRecords& _records;
};

}  // namespace Server
