#pragma once
// The tutorial match a new player is sent to on the first hall entry. Until
// the match flow installs its table, the fallback marks the tutorial done
// so the player stays in the lobby and is not sent again.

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
