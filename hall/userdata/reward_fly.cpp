/*
 * Supplies the fallback flight, which ignores the amounts and runs onEnd inside the SetReward
 * call; an empty onEnd is skipped.
 */
#include "hall/userdata/reward_fly.h"

#include <utility>

namespace Hall {
namespace {

class NoFlight final : public IUserAssetsRewardFly {
 public:
  void SetReward(int, int, int, int, bool, std::function<void()> onEnd) override {
    if (onEnd) std::move(onEnd)();
  }
};

}  // namespace

IUserAssetsRewardFly& IUserAssetsRewardFly::Fallback() {
  static NoFlight flight;
  return flight;
}

}  // namespace Hall
