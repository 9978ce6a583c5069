#pragma once
// A few general interface pieces drawn for nine-slicing: buttons, a panel and
// the outline of an empty card place.

#include <vector>

#include "content/generators/art/sprite_sheet.h"

namespace ArtGen {

std::vector<NamedSprite> DrawUiSprites();

}  // namespace ArtGen
