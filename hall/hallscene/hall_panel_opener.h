#pragma once
// How the hall scene state opens the hall panel (13) and, after the
// bouncing-ball game, the small-game hall (14). The fallback, beside the
// hall screen (hall/screen/hall_panel_opener.cpp), opens HallPanel and
// UIHallSmallGamePanel; a test installs its own.

#include "hall/userdata/service_slot.h"
#include "hall/zone/hall_panel_interface.h"

namespace Hall {

class IHallPanelOpener {
 public:
  virtual ~IHallPanelOpener() = default;
  // Shows the hall panel; null when its layout does not load (logged).
  virtual IHallPanel* ShowHallPanel() = 0;
  // The ball game's own hall.
  virtual void ShowHallSmallGameUI() {}
  virtual void CloseHallSmallGameUI() {}

  // Defined beside the hall screen.
  static IHallPanelOpener& Fallback();
};

using HallPanelOpener = ServiceSlot<IHallPanelOpener>;

}  // namespace Hall
