#pragma once
// How the hall scene state opens the hall panel (13) and, after the
// bouncing-ball game, the small-game hall. The hall screen installs its
// opener; until then the fallback opens the stand-in hall.

#include "hall/userdata/service_slot.h"
#include "hall/zone/hall_panel_interface.h"

namespace Hall {

class IHallPanelOpener {
 public:
  virtual ~IHallPanelOpener() = default;
  // Shows the hall panel; null when its layout does not load (logged).
  virtual IHallPanel* ShowHallPanel() = 0;
  // The ball game's own hall; the stand-in hall has none.
  virtual void ShowHallSmallGameUI() {}
  virtual void CloseHallSmallGameUI() {}

  // Defined beside the stand-in hall panel.
  static IHallPanelOpener& Fallback();
};

using HallPanelOpener = ServiceSlot<IHallPanelOpener>;

}  // namespace Hall
