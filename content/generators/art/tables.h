#pragma once
// The six table backgrounds "table0" ... "table5" and the top-bar backgrounds
// that go with them.

#include "content/generators/art/canvas.h"

namespace ArtGen {

inline constexpr int kTableCount = 6;
// Half the design size: the canvas scaler stretches the table over the screen,
// and felt and wood lose nothing by it.
inline constexpr int kTableWidth = 621;
inline constexpr int kTableHeight = 1104;
inline constexpr int kTopBarWidth = 621;
inline constexpr int kTopBarHeight = 96;

Canvas DrawTable(int index);
Canvas DrawTopBar(int index);

}  // namespace ArtGen
