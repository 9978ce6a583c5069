#pragma once
// How layout and clip files write vectors and colours:
//   [x, y]                       a Vector2
//   "#RRGGBB" or "#RRGGBBAA"     a colour in hex, or
//   [r, g, b, a]                 a colour with channels in 0..1

#include "platform/core/math.h"
#include "platform/ui/content_reader.h"

namespace Platform {

template <>
struct ContentDecoder<Vector2> {
  static bool Decode(const ContentJson& v, Vector2& out, std::string& expected);
};

template <>
struct ContentDecoder<Color> {
  static bool Decode(const ContentJson& v, Color& out, std::string& expected);
};

}  // namespace Platform
