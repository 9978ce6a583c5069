#pragma once
// "LevelUp": the diamonds for levels gained. The level is worked out from
// the experience the server holds, with the same level function the client
// draws its bar with; each account keeps the last level it was paid for, so
// a claim pays every level reached since then once, whatever the client
// states, and a claim lost to a quit is paid by the next one.

#include <cstdint>

#include "server/rewards/reward_rules.h"

namespace Server {

inline constexpr const char* kLevelUpType = "LevelUp";

class LevelUpRule final : public RewardRule {
 public:
  LevelUpRule(std::int64_t diamondsPerLevel, std::int32_t level2Exp)
      : _diamondsPerLevel(diamondsPerLevel), _level2Exp(level2Exp) {}

  Platform::Result<ReportAnswer> Pay(Connection& connection, std::int64_t uid, const RewardReport& report,
                                     const ServerDay& day) const override;

  // Accounts that were there before levels were paid start at the level
  // they hold; run once the schema is up to date, before serving.
  static Platform::Status SettleExistingAccounts(Database& database, std::int32_t level2Exp);

 private:
  std::int64_t _diamondsPerLevel;
  std::int32_t _level2Exp;
};

}  // namespace Server
