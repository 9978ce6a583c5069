#pragma once
// A window's place, size and fullscreen state kept between runs in the
// stored preferences: "<prefix>X", "<prefix>Y", "<prefix>Width",
// "<prefix>Height" and "<prefix>Fullscreen" (ints).

#include <optional>
#include <string_view>

#include "platform/sdl/display.h"

namespace Platform {

// None until one was saved (or when a value is missing).
std::optional<WindowPlacement> LoadWindowPlacement(std::string_view prefix);
void SaveWindowPlacement(std::string_view prefix, const WindowPlacement& placement);

}  // namespace Platform
