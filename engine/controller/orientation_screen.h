#pragma once
// The screen orientations a table lays itself out for.

#include <cstdint>

namespace Tessary::Controller {

// The orientation an authored record (spacing, pile areas) is made for.
enum class OrientationScreen : std::int32_t {
  Portrait = 0,
  Landscape = 1,
};

// The player's orientation preference, cycled by a settings button.
enum class OrientationType : std::int32_t {
  Portrait = 0,
  Landscape = 1,
};

}  // namespace Tessary::Controller
