#pragma once
// What the reward display opens on the hall screen: the input blocker
// (185) while the experience bar fills, and the club view unlocked when the
// player reaches the clubs' level. The hall screen installs its own; until
// it does, the blocker is only counted and the unlock is logged.

#include "hall/userdata/service_slot.h"

namespace Hall {

class IRewardDisplayLinks {
 public:
  virtual ~IRewardDisplayLinks() = default;
  virtual bool IsBlockerShowing() const = 0;
  virtual void ShowBlocker() = 0;
  virtual void CloseBlocker() = 0;
  // The clubs became reachable (the player reached ClubsUnlockLevel).
  virtual void UnlockClubsView() = 0;

  static IRewardDisplayLinks& Fallback();
};

using RewardDisplayLinks = ServiceSlot<IRewardDisplayLinks>;

}  // namespace Hall
