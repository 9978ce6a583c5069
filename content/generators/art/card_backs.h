#pragma once
// The seven card backs "back0" ... "back6".

#include "content/generators/art/canvas.h"

namespace ArtGen {

inline constexpr int kCardBackCount = 7;

Canvas DrawCardBack(int index);

}  // namespace ArtGen
