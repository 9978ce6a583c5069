#pragma once
// The panels a reward flight opens: the credits flight (168), the diamond
// flight (167) and the top-most copy of the currency bar (165). The panel
// manager serves them by default; a test hands in its own.

#include <functional>

#include "hall/userdata/service_slot.h"

namespace Hall {

class IRewardFlyPanels {
 public:
  virtual ~IRewardFlyPanels() = default;
  // Flies `amount` to its counter; `close` runs when the last item arrived.
  virtual void ShowCreditsFly(int amount, std::function<void()> close) = 0;
  virtual void ShowDiamondFly(int amount, std::function<void()> close) = 0;
  virtual void ShowTopLast() = 0;
  virtual void CloseTopLast() = 0;
  virtual bool IsTopLastShowing() const = 0;

  // The panel manager's panels; without one nothing flies and `close`
  // runs at once.
  static IRewardFlyPanels& Fallback();
};

using RewardFlyPanels = ServiceSlot<IRewardFlyPanels>;

}  // namespace Hall
