#pragma once
// Reward reports: the rule of the report's type decides and pays, in one
// write transaction with the record of the report. A report with an order id
// is answered once: a resend with the same body gets the first answer again
// (and pays nothing more); the same id with a different body is refused.

#include <map>
#include <memory>
#include <string>

#include "platform/core/result.h"
#include "server/rewards/reward_rules.h"
#include "server/settings/game_settings.h"
#include "server/storage/database.h"

namespace Server {

class RewardReports {
 public:
  // `level2Exp` picks the level tables the level-up rule reads experience with.
  RewardReports(Database& database, const GameSettings& settings, std::int32_t level2Exp);

  // A rule that needs more than the settings (set up before serving).
  void AddRule(std::string type, std::unique_ptr<RewardRule> rule) { _rules[std::move(type)] = std::move(rule); }

  Platform::Result<ReportAnswer> Submit(std::int64_t uid, const RewardReport& report, const ServerDay& day,
                                        std::int64_t nowMs);

 private:
  Database& _database;
  std::map<std::string, std::unique_ptr<RewardRule>, std::less<>> _rules;
};

}  // namespace Server
