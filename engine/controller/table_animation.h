#pragma once
// Whether the table's animations play out or complete at once. The headless
// table runner (--instant) turns them instant: every tween, glide, count-up
// and window delay of the table then completes in the frame it starts, and
// the table leaves the runner's frame rate alone, so match time is only what
// the runner's clock adds.

#include "platform/core/routine.h"

namespace Tessary::Controller {

class TableAnimation {
 public:
  static bool Instant() { return _instant; }
  static void SetInstant(bool instant) { _instant = instant; }

  // Waits `seconds` of animation time; in instant mode it finishes without
  // suspending, so the caller continues in the same frame.
  static Platform::Routine Wait(double seconds);

 private:
  static inline bool _instant = false;
};

}  // namespace Tessary::Controller
