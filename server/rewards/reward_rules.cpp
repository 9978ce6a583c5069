#include "server/rewards/reward_rules.h"

#include "server/rewards/daily_reward_rule.h"

namespace Server::RewardRules {

namespace {
// Report types with a rule in this server. Later features add theirs here.
constexpr std::string_view kDailyTypes[] = {"GiftAd"};
}  // namespace

bool Known(std::string_view type) {
  for (std::string_view known : kDailyTypes) {
    if (known == type) return true;
  }
  return false;
}

std::unique_ptr<RewardRule> Make(std::string_view type, const RewardRuleSettings& settings) {
  if (!Known(type)) return nullptr;
  return std::make_unique<DailyRewardRule>(std::string(type), settings);
}

}  // namespace Server::RewardRules
