#pragma once
// What the hall screen asks of features that plug in later: the click
// sound, analytics events, the menu and profile pages, and whether clubs
// are open. The default plays nothing, sends events to the analytics SDK
// when there is one, opens the account dialog (64) from the
// menu button until the menu comes, logs the profile tap, and keeps clubs
// locked.

#include <string>

#include "hall/userdata/service_slot.h"

namespace Hall {

class IHallScreenLinks {
 public:
  virtual ~IHallScreenLinks() = default;
  virtual void PlayClickSound() = 0;
  virtual void LogEvent(const std::string& name) = 0;
  virtual void OpenMenu() = 0;
  virtual void OpenProfile() = 0;
  virtual bool ClubsUnlocked() = 0;

  static IHallScreenLinks& Fallback();
};

using HallScreenLinks = ServiceSlot<IHallScreenLinks>;

}  // namespace Hall
