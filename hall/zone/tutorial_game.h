#pragma once
// The tutorial match a new player is sent to at the end of the first hall
// start (the match flow's GoGame, 3029). Until the match flow installs its
// table, the fallback marks the tutorial done so the player stays in the
// lobby and is not sent again, then takes the masks down and raises
// GameRoundOverContinue (2) as the end of a tutorial does.

#include "hall/userdata/service_slot.h"

namespace Hall {

class ITutorialGame {
 public:
  virtual ~ITutorialGame() = default;
  virtual void GoGame() = 0;

  static ITutorialGame& Fallback();
};

using TutorialGame = ServiceSlot<ITutorialGame>;

}  // namespace Hall
