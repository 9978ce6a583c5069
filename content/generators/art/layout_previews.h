#pragma once
// The pictures of the layout tiles: each slot layout of the layout-based
// tables drawn small, its slots as cards in layer order, from the authored
// layouts files. Sprite set "layouts_<variant>", one sprite "layout<id>" per
// layout.

#include <string>

#include "platform/core/result.h"

namespace ArtGen {

// Reads TripeaksLayouts.json and PyramidLayouts.json in `layoutsFolder` and
// writes their sets into `out`.
Platform::Status WriteLayoutPreviews(const std::string& out, const std::string& layoutsFolder);

}  // namespace ArtGen
