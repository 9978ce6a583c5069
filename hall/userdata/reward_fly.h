#pragma once
// The reward flight that follows a balance refresh (the hall's
// UserAssetsRewardFlySystem): coins, diamonds and experience fly to the top
// bar, then `onEnd` runs. The fly service installs itself with
// RewardFly::Install.

#include <functional>

#include "hall/userdata/service_slot.h"

namespace Hall {

class IUserAssetsRewardFly {
 public:
  virtual ~IUserAssetsRewardFly() = default;

  // The amounts are what the refresh credited (after minus before; credits
  // in hundredths). `roundOverContinue` marks a flight that continues the
  // end of a round. `onEnd` runs exactly once, when the flight is over.
  virtual void SetReward(int creditsT, int creditsF, int diamond, int experience, bool roundOverContinue,
                         std::function<void()> onEnd) = 0;

  // Without a fly service nothing is shown and `onEnd` runs at once.
  static IUserAssetsRewardFly& Fallback();
};

using RewardFly = ServiceSlot<IUserAssetsRewardFly>;

}  // namespace Hall
