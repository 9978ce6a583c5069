#pragma once
// The screen orientations a table lays itself out for.

#include <array>
#include <cstdint>

#include "engine/controller/cards/enum_utils.h"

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

template <>
struct EnumValues<OrientationScreen> {
  static constexpr std::array values{OrientationScreen::Portrait, OrientationScreen::Landscape};
};

template <>
struct EnumValues<OrientationType> {
  static constexpr std::array values{OrientationType::Portrait, OrientationType::Landscape};
};

// The device's screen orientations a table sets and reports.
enum class DeviceScreenOrientation : std::int32_t {
  Portrait = 1,
  LandscapeLeft = 3,
  LandscapeRight = 4,
};

}  // namespace Tessary::Controller
