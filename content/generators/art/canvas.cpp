/*
 * Keeps the picture as one row-major float array and does the compositing and the resampling of
 * masks. DrawMask works out a coverage per pixel and leaves the mixing to Blend, while Paste
 * writes the array directly. At divides the alpha back out, and ToImage reads through it, so bytes
 * leave with straight colour.
 */
#include "content/generators/art/canvas.h"

#include <cmath>

namespace ArtGen {

Canvas::Canvas(int width, int height)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height * 4, 0.0f) {}

// Pixels off the canvas are ignored. Half-covered opaque red over opaque white gives a = 0.5, so
// green becomes 0 + 1 * 0.5 = 0.5 and alpha 0.5 + 0.5 = 1.
void Canvas::Blend(int x, int y, Color color, float coverage) {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return;
  float* p = &_pixels[(static_cast<std::size_t>(y) * _width + x) * 4];
  const float a = Clamp01(color.a * coverage);
  const float keep = 1.0f - a;
  p[0] = color.r * a + p[0] * keep;
  p[1] = color.g * a + p[1] * keep;
  p[2] = color.b * a + p[2] * keep;
  p[3] = a + p[3] * keep;
}

// The caller must keep x and y inside the canvas; unlike Blend, nothing is checked here.
Color Canvas::At(int x, int y) const {
  const float* p = &_pixels[(static_cast<std::size_t>(y) * _width + x) * 4];
  // A fully transparent pixel has no colour to recover, and dividing by its alpha would be a
  // division by zero.
  if (p[3] <= 0.0f) return {0, 0, 0, 0};
  return {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
}

void Canvas::DrawMask(const Platform::CoverageMask& mask, Box bounds, const Affine& toMask, Color color) {
  if (mask.width == 0 || mask.height == 0) return;
  auto sample = [&mask](int mx, int my) -> float {
    if (mx < 0 || my < 0 || mx >= mask.width || my >= mask.height) return 0.0f;
    return static_cast<float>(mask.At(mx, my)) / 255.0f;
  };
  const int x0 = std::max(0, static_cast<int>(std::floor(bounds.x0)));
  const int y0 = std::max(0, static_cast<int>(std::floor(bounds.y0)));
  const int x1 = std::min(_width, static_cast<int>(std::ceil(bounds.x1)));
  const int y1 = std::min(_height, static_cast<int>(std::ceil(bounds.y1)));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      // Taking off the half pixel puts whole numbers on mask pixel centres: unscaled, canvas pixel
      // 3 gives 3.5 - 0.5 = 3 and reads mask pixel 3 unblended.
      const Vec m = toMask.Apply({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}) - Vec{0.5f, 0.5f};
      const int mx = static_cast<int>(std::floor(m.x));
      const int my = static_cast<int>(std::floor(m.y));
      const float fx = m.x - static_cast<float>(mx);
      const float fy = m.y - static_cast<float>(my);
      const float top = sample(mx, my) * (1 - fx) + sample(mx + 1, my) * fx;
      const float bottom = sample(mx, my + 1) * (1 - fx) + sample(mx + 1, my + 1) * fx;
      const float coverage = top * (1 - fy) + bottom * fy;
      if (coverage > 0.0f) Blend(x, y, color, coverage);
    }
  }
}

// Transparent source pixels are copied too, so they erase what lay beneath.
void Canvas::Paste(const Canvas& source, int x, int y) {
  for (int sy = 0; sy < source._height; ++sy) {
    const int ty = y + sy;
    if (ty < 0 || ty >= _height) continue;
    for (int sx = 0; sx < source._width; ++sx) {
      const int tx = x + sx;
      if (tx < 0 || tx >= _width) continue;
      const float* from = &source._pixels[(static_cast<std::size_t>(sy) * source._width + sx) * 4];
      float* to = &_pixels[(static_cast<std::size_t>(ty) * _width + tx) * 4];
      for (int c = 0; c < 4; ++c) to[c] = from[c];
    }
  }
}

Platform::RgbaImage Canvas::ToImage() const {
  Platform::RgbaImage image(_width, _height);
  auto toByte = [](float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f)); };
  for (int y = 0; y < _height; ++y) {
    for (int x = 0; x < _width; ++x) {
      const Color c = At(x, y);
      image.Set(x, y, {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)});
    }
  }
  return image;
}

}  // namespace ArtGen
