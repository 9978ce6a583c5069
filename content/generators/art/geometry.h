#pragma once
// Points, boxes and colours of the art generator. Coordinates are pixels with
// y growing downwards, as in the pictures they fill.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ArtGen {

struct Vec {
  float x = 0, y = 0;
  Vec operator+(Vec o) const { return {x + o.x, y + o.y}; }
  Vec operator-(Vec o) const { return {x - o.x, y - o.y}; }
  Vec operator-() const { return {-x, -y}; }
  Vec operator*(float s) const { return {x * s, y * s}; }
  Vec operator/(float s) const { return {x / s, y / s}; }
};

inline float Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
inline float Length(Vec a) { return std::sqrt(Dot(a, a)); }

struct Box {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float Width() const { return x1 - x0; }
  float Height() const { return y1 - y0; }
  Vec Centre() const { return {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}; }
  Box Inset(float d) const { return {x0 + d, y0 + d, x1 - d, y1 - d}; }
  Box Union(const Box& o) const {
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
  }
};

inline Box BoxAround(Vec centre, float halfWidth, float halfHeight) {
  return {centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth, centre.y + halfHeight};
}

// Straight (not premultiplied) colour, each channel 0..1.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
  return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
          static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}

inline Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline Color Shade(Color c, float factor) {
  return {std::clamp(c.r * factor, 0.0f, 1.0f), std::clamp(c.g * factor, 0.0f, 1.0f),
          std::clamp(c.b * factor, 0.0f, 1.0f), c.a};
}

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float SmoothStep(float e0, float e1, float v) {
  const float t = Clamp01((v - e0) / (e1 - e0));
  return t * t * (3.0f - 2.0f * t);
}
// Coverage of a pixel by a shape whose signed distance (in pixels, negative
// inside) at the pixel centre is `distance`: a one-pixel anti-aliased edge.
inline float CoverageFromDistance(float distance) { return Clamp01(0.5f - distance); }

}  // namespace ArtGen
