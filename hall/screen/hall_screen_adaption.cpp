/*
 * Works out the bar growth with plain integer arithmetic; heights up to the design height give all
 * zeros.
 */
#include "hall/screen/hall_screen_adaption.h"

namespace Hall {

HallScreenAdaption HallScreenAdaption::For(int uiHeight) {
  HallScreenAdaption adaption;
  if (uiHeight <= DesignHeight) return adaption;
  const int extra = uiHeight - DesignHeight;
  if (extra <= MaxSharedExtra) {
    adaption.top = static_cast<int>(extra * 0.625);
    // The remainder absorbs the rounding: an extra of 81 gives 50 and 31, never losing a unit.
    adaption.bottom = extra - adaption.top;
  } else {
    adaption.top = Top_MaxDown;
    adaption.bottom = Bottom_MaxUp;
  }
  adaption.viewShrink = adaption.top + adaption.bottom;
  adaption.viewDown = (adaption.top - adaption.bottom) / 2;
  return adaption;
}

}  // namespace Hall
