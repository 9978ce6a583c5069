#pragma once
// A plain picture in memory: rows top to bottom, four bytes a pixel in the
// order red, green, blue, alpha, straight (not premultiplied) alpha.

#include <cassert>
#include <cstdint>
#include <vector>

namespace Platform {

struct Rgba8 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const Rgba8&, const Rgba8&) = default;
};

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4

  RgbaImage() = default;
  RgbaImage(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4, 0) {}

  bool empty() const { return width <= 0 || height <= 0; }
  Rgba8 At(int x, int y) const {
    assert(x >= 0 && y >= 0 && x < width && y < height);
    const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    return Rgba8{p[0], p[1], p[2], p[3]};
  }
  void Set(int x, int y, Rgba8 c) {
    assert(x >= 0 && y >= 0 && x < width && y < height);
    std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
  }
};

}  // namespace Platform
