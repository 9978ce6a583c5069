#pragma once
// The hall's message box (tip panel 177) and banner strip (178), which the
// help-and-menus part of the hall builds. GameZone decides whether a tip
// may show at all (and logs the text); what shows it comes through this
// slot. The fallback confirms the tip at once, so a flow that waits for the
// OK goes on.

#include <functional>
#include <string>

#include "hall/userdata/service_slot.h"

namespace Hall {

struct HallTip {
  std::string title;
  std::string msg;
  std::function<void()> ok;
  std::function<void()> cancel;  // empty: the box has only its OK button
  std::string okTitle;
  std::string cancelTitle;
  bool isDieMsg = false;  // the box stays after OK
};

class IHallTips {
 public:
  virtual ~IHallTips() = default;
  virtual void ShowTipMsg(HallTip tip) = 0;
  virtual void ShowBannerTip(const std::string& msg) = 0;

  static IHallTips& Fallback();
};

using HallTips = ServiceSlot<IHallTips>;

}  // namespace Hall
