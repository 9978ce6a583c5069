#pragma once
// What shows the hall's tips and banners. GameZone decides whether a tip
// may show at all (and logs the text); the fallback shows it in the hall's
// message box (TipMsgPanel, 177) and banner strip (UIBannerTipPanel, 178),
// and confirms a tip at once when there is no panel manager.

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
