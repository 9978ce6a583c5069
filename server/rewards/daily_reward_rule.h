#pragma once
// A reward that can be claimed a set number of times per server day and
// pays the amounts of the settings ("GiftAd": the free diamonds of the
// gifts screen).

#include <string>

#include "server/rewards/reward_rules.h"

namespace Server {

class DailyRewardRule final : public RewardRule {
 public:
  DailyRewardRule(std::string type, RewardRuleSettings settings)
      : _type(std::move(type)), _settings(std::move(settings)) {}

  Platform::Result<ReportAnswer> Pay(Connection& connection, std::int64_t uid, const RewardReport& report,
                                     const ServerDay& day) const override;

 private:
  std::string _type;
  RewardRuleSettings _settings;
};

}  // namespace Server
