#pragma once
// Signed distance functions of the basic shapes: negative inside, in the units
// of the coordinates they are given. Unions are min, intersections max.

#include <span>
#include <vector>

#include "content/generators/art/geometry.h"

namespace ArtGen::Sdf {

inline float Circle(Vec p, Vec centre, float radius) { return Length(p - centre) - radius; }

// Close to exact near the outline, which is all an anti-aliased edge needs.
inline float Ellipse(Vec p, Vec centre, Vec radii) {
  const Vec q = p - centre;
  const float k = Length({q.x / radii.x, q.y / radii.y});
  return (k - 1.0f) * std::min(radii.x, radii.y);
}

inline float RoundBox(Vec p, Box box, float radius) {
  const Vec c = box.Centre();
  const Vec half{box.Width() * 0.5f - radius, box.Height() * 0.5f - radius};
  const Vec d{std::abs(p.x - c.x) - half.x, std::abs(p.y - c.y) - half.y};
  const Vec outside{std::max(d.x, 0.0f), std::max(d.y, 0.0f)};
  return Length(outside) + std::min(std::max(d.x, d.y), 0.0f) - radius;
}

// A stroke of the given half-width around the segment a-b, with round caps.
inline float Capsule(Vec p, Vec a, Vec b, float halfWidth) {
  const Vec pa = p - a;
  const Vec ba = b - a;
  const float h = Clamp01(Dot(pa, ba) / Dot(ba, ba));
  return Length(pa - ba * h) - halfWidth;
}

inline float Polygon(Vec p, std::span<const Vec> points) {
  float best = Dot(p - points[0], p - points[0]);
  float sign = 1.0f;
  for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i, ++i) {
    const Vec e = points[j] - points[i];
    const Vec w = p - points[i];
    const Vec b = w - e * Clamp01(Dot(w, e) / Dot(e, e));
    best = std::min(best, Dot(b, b));
    const bool c1 = p.y >= points[i].y;
    const bool c2 = p.y < points[j].y;
    const bool c3 = e.x * w.y > e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
  }
  return sign * std::sqrt(best);
}

inline float Ring(Vec p, Vec centre, float radius, float halfWidth) {
  return std::abs(Length(p - centre) - radius) - halfWidth;
}

inline Box BoundsOf(std::span<const Vec> points) {
  Box box{points[0].x, points[0].y, points[0].x, points[0].y};
  for (const Vec& v : points) box = box.Union({v.x, v.y, v.x, v.y});
  return box;
}

}  // namespace ArtGen::Sdf
