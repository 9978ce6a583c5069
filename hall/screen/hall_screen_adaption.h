#pragma once
// How a screen taller than the 2208-unit design height is shared out: the
// top bar takes 5/8 of the extra, the bottom bar the rest, up to 100 and 60
// units; the view row shrinks by both and moves down by half the difference.

namespace Hall {

struct HallScreenAdaption {
  static constexpr int DesignHeight = 2208;
  static constexpr int Top_MaxDown = 100;
  static constexpr int Bottom_MaxUp = 60;
  static constexpr int MaxSharedExtra = 160;

  int top = 0;        // the top bar grows by this
  int bottom = 0;     // the bottom bar grows by this
  int viewShrink = 0;
  int viewDown = 0;   // the view row moves down by this

  static HallScreenAdaption For(int uiHeight);
  bool operator==(const HallScreenAdaption&) const = default;
};

}  // namespace Hall
