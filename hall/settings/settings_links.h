#pragma once
// What the settings dialogs open that other parts of the hall build: the
// how-to-play dialogs (118 for Klondike, 119 for TriPeaks) and the table's
// end-now confirmation (59). The owners install theirs; until they do, each
// call is logged and does nothing.

#include "hall/userdata/service_slot.h"

namespace Hall {

class ISettingsLinks {
 public:
  virtual ~ISettingsLinks() = default;
  // `isFromHall`: opened from the hall rather than from a running match.
  virtual void ShowHowPlay(bool isFromHall) = 0;
  // Opens the end-now confirmation in front of the running table.
  virtual void ShowEndNow() = 0;

  static ISettingsLinks& Fallback();
};

using SettingsLinks = ServiceSlot<ISettingsLinks>;

}  // namespace Hall
