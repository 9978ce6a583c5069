#pragma once
// The reward flight: gained credits fly to their counter, then diamonds to
// theirs, then the experience bar fills; one flight at a time, and a
// caller arriving during a flight only has its completion queued for the
// flight's end (its amounts are not flown: the counters already count to
// the new totals). Amounts of 0 or less never open a flight panel.

#include <functional>
#include <string>
#include <vector>

#include "hall/userdata/reward_fly.h"
#include "protocol/messages/common_records.h"

namespace Hall {

class UserAssetsRewardFlySystem final : public IUserAssetsRewardFly {
 public:
  using Call = std::function<void()>;
  // Seconds the experience bar is given to fill before the flight ends.
  static constexpr double ExpFlySeconds = 1.2;

  static UserAssetsRewardFlySystem& Instance();
  // Makes Instance() the flight the user data store starts (RewardFly).
  static void Install();

  bool isFlying = false;
  std::vector<Call> completedCall;

  void SetReward(int creditsT, int creditsF, int diamond, int exp, Call call, bool runGameRoundOverContinueEvent);
  void SetReward(int creditsAll, int diamond, int exp, Call call, bool runGameRoundOverContinueEvent);
  // Experience units are percent of the current level's cost.
  void SetReward(const std::vector<GameMessage::MSGUnit>& units, Call call, bool runGameRoundOverContinueEvent);
  void SetReward(const std::string& rewardJson, Call call, bool runGameRoundOverContinueEvent);

  // The user data store's form.
  void SetReward(int creditsT, int creditsF, int diamond, int experience, bool roundOverContinue,
                 std::function<void()> onEnd) override;

  // Back to no flight (tests, a new sign-in).
  void Reset();

 private:
  void Fly(int creditsAll, int diamond, int exp, bool run);
  void DiamondFly(int diamond, int exp, bool run);
  void ExpFly(int exp, bool run);
  void FlyCompleted();
  bool _openedTopLast = false;
};

}  // namespace Hall
