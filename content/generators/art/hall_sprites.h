#pragma once
// The hall screen's pictures: the coin and diamond of the counters, the red
// dot, one icon per bottom tab, and the lobby tiles' backgrounds (four
// classic colours, three fresh kinds), sliced so they stretch to any tile.

#include <vector>

#include "content/generators/art/sprite_sheet.h"

namespace ArtGen {

std::vector<NamedSprite> DrawHallSprites();

}  // namespace ArtGen
