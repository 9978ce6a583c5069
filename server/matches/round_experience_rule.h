#pragma once
// "RoundReward_EXPERIENCE": the experience of playing a match, paid once per
// seat to an account that sits in the match the report names (its `name`
// is the match's `pkSeqId`). A repeat succeeds and pays nothing.

#include <cstdint>

#include "server/rewards/reward_rules.h"

namespace Server {

inline constexpr const char* kRoundExperienceType = "RoundReward_EXPERIENCE";

class RoundExperienceRule final : public RewardRule {
 public:
  explicit RoundExperienceRule(std::int64_t experience) : _experience(experience) {}
  Platform::Result<ReportAnswer> Pay(Connection& connection, std::int64_t uid, const RewardReport& report,
                                     const ServerDay& day) const override;

 private:
  std::int64_t _experience;
};

}  // namespace Server
