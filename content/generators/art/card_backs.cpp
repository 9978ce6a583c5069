/*
 * Draws a card back in layers: paper, patterned field, thin frame and, for some designs, an oval
 * medallion with the four suits. A pattern is a function from a point to a colour, built mostly by
 * measuring the distance to repeated lines and turning it into coverage. Design pairs one with its
 * colours, and DrawCardBack shifts the points so that the pattern is centred on the card.
 */
#include "content/generators/art/card_backs.h"

#include <cmath>
#include <functional>

#include "content/generators/art/card_faces.h"
#include "content/generators/art/face_styles.h"
#include "content/generators/art/painter.h"
#include "content/generators/art/suits.h"

namespace ArtGen {
namespace {

// Distance (pixels) to the nearest of lines spaced `period` apart.
float PeriodicDistance(float v, float period) {
  // Rounding down keeps m within the period for negative v as well: -3 with period 18 gives m =
  // 15, and the nearer line is 3 away.
  const float m = v - period * std::floor(v / period);
  return std::min(m, period - m);
}

// Coverage of a line of the given width at that distance.
float LineCoverage(float distance, float width) { return CoverageFromDistance(distance - width * 0.5f); }

using Pattern = std::function<Color(Vec p)>;

// The patterns hold their own copies of the colours, so changing base or accent here alters only
// the medallion.
struct BackDesign {
  Color base;
  Color accent;
  Pattern pattern;   // p relative to the card centre
  bool medallion;    // an oval emblem in the middle
  Color frame;       // the thin frame inside the border
};

// Turns the point by 45 degrees, so two sets of straight lines become a diagonal lattice. The
// colours and period are captured by value because the returned function outlives this call.
Pattern Lattice(Color base, Color line, float period) {
  return [=](Vec p) {
    const float u = (p.x + p.y) * 0.7071f, v = (p.x - p.y) * 0.7071f;
    const float d = std::min(PeriodicDistance(u, period), PeriodicDistance(v, period));
    Color c = Mix(base, line, LineCoverage(d, 2.2f));
    // A dot in the middle of each lozenge.
    const float du = PeriodicDistance(u + period * 0.5f, period), dv = PeriodicDistance(v + period * 0.5f, period);
    // The half-period shift makes both distances zero at a cell's middle: with period 18, u = 9
    // becomes 18, which lies on a line.
    return Mix(c, line, CoverageFromDistance(std::sqrt(du * du + dv * dv) - 2.2f));
  };
}

Pattern Crosshatch(Color base, Color line) {
  return [=](Vec p) {
    const float d = std::min(PeriodicDistance(p.x, 9.0f), PeriodicDistance(p.y, 9.0f));
    // The larger of the two scaled distances is constant along a rectangle, here about 64 to each
    // side (90 / 1.4) and 90 up and down.
    const float ring = std::abs(std::max(std::abs(p.x) * 1.4f, std::abs(p.y)) - 90.0f);
    Color c = Mix(base, line, LineCoverage(d, 1.4f) * 0.8f);
    return Mix(c, Mix(line, Hex(0xFFFFFF), 0.4f), LineCoverage(ring, 4.0f));
  };
}

Pattern Dots(Color base, Color dot) {
  return [=](Vec p) {
    constexpr float spacing = 16.0f;
    const float row = std::floor(p.y / (spacing * 0.866f));
    const float offset = (static_cast<int>(row) % 2 == 0) ? 0.0f : spacing * 0.5f;
    const float dx = PeriodicDistance(p.x + offset, spacing);
    const float dy = PeriodicDistance(p.y, spacing * 0.866f);
    return Mix(base, dot, CoverageFromDistance(std::sqrt(dx * dx + dy * dy) - 4.2f));
  };
}

Pattern Diamonds(Color base, Color stripe) {
  return [=](Vec p) {
    // The weighted sum is constant along a rhombus about the centre, so the bands nest, 20 apart
    // vertically and about 15.4 (20 / 1.3) horizontally.
    const float d = PeriodicDistance(std::abs(p.x) * 1.3f + std::abs(p.y), 20.0f);
    return Mix(base, stripe, LineCoverage(d, 7.0f));
  };
}

Pattern Rays(Color base, Color gold) {
  return [=](Vec p) {
    // Fans of rays from the top and bottom edges, art-deco style.
    const Vec from{0.0f, p.y < 0 ? -168.0f : 168.0f};
    const Vec d = p - from;
    const float angle = std::atan2(d.x, std::abs(d.y));
    const float r = Length(d);
    // Multiplying the angle by the radius gives an arc length in pixels, so a ray keeps its width
    // as it runs outwards; at r = 100 neighbouring rays are 16 apart.
    const float ray = PeriodicDistance(angle, 0.16f) * r;
    // Rays are only 3.2 apart at r = 20 and would run together, so they fade in between 20 and 60.
    Color c = Mix(base, gold, LineCoverage(ray, 1.6f) * SmoothStep(20.0f, 60.0f, r));
    const float band = std::abs(std::abs(p.y) - 8.0f);
    return Mix(c, gold, LineCoverage(band, 3.0f));
  };
}

Pattern Stripes(Color base, Color stripe) {
  return [=](Vec p) {
    // Stripes 10 wide repeat every 22, leaving 12 of the base colour between them.
    const float d = PeriodicDistance((p.x - p.y) * 0.7071f, 22.0f);
    return Mix(base, stripe, LineCoverage(d, 10.0f));
  };
}

Pattern Scales(Color base, Color line) {
  return [=](Vec p) {
    // Overlapping half-circles in offset rows, like fish scales.
    constexpr float r = 14.0f;
    const int row = static_cast<int>(std::floor(p.y / r));
    const float offset = (row % 2 == 0) ? 0.0f : r;
    // Snaps to the nearest circle centre in this row: in an odd row p.x = 20 gives round(34 / 28)
    // = 1, so the centre is 28 - 14 = 14.
    const float cx = std::round((p.x + offset) / (2 * r)) * (2 * r) - offset;
    const float cy = static_cast<float>(row) * r;
    const float d = std::abs(Length(p - Vec{cx, cy}) - r);
    const float shade = Clamp01((p.y - cy) / r);
    return Mix(Mix(base, Shade(base, 0.8f), shade), line, LineCoverage(d, 2.0f));
  };
}

// The default takes index 6 and also every index outside 0 to 5, so a design is always returned.
BackDesign Design(int index) {
  switch (index) {
    case 0: return {Hex(0xB3202A), Hex(0xDB5257), Lattice(Hex(0xB3202A), Hex(0xDB5257), 18.0f), true, Hex(0xFFFFFF)};
    case 1: return {Hex(0x1F4E9C), Hex(0x4474C6), Crosshatch(Hex(0x1F4E9C), Hex(0x4474C6)), false, Hex(0xDCE6F7)};
    case 2: return {Hex(0x1E7A46), Hex(0x35A063), Dots(Hex(0x1E7A46), Hex(0x35A063)), true, Hex(0xE8F5EC)};
    case 3: return {Hex(0x5B2C83), Hex(0x7E52AB), Diamonds(Hex(0x5B2C83), Hex(0x7E52AB)), false, Hex(0xEDE4F5)};
    case 4: return {Hex(0x16161C), Hex(0xC9A227), Rays(Hex(0x16161C), Hex(0xC9A227)), true, Hex(0xC9A227)};
    case 5: return {Hex(0xD9622B), Hex(0xEE8A4E), Stripes(Hex(0xD9622B), Hex(0xEE8A4E)), false, Hex(0xFFF1E6)};
    default: return {Hex(0x137C86), Hex(0x36A9B3), Scales(Hex(0x137C86), Hex(0x36A9B3)), true, Hex(0xE2F4F5)};
  }
}

}  // namespace

Canvas DrawCardBack(int index) {
  Canvas canvas(kCardWidth, kCardHeight);
  DrawCardPaper(canvas, Hex(0xFFFFFF), Hex(0x9A9AA2));
  const BackDesign design = Design(index);
  Painter painter(canvas, Frame{});
  const Box inner{11.0f, 11.0f, kCardWidth - 11.0f, kCardHeight - 11.0f};
  const Vec centre = inner.Centre();
  const Pattern& pattern = design.pattern;
  painter.FillShape(inner, [=](Vec p) { return Sdf::RoundBox(p, inner, 9.0f); },
                    [&](Vec p) { return pattern(p - centre); });
  painter.RoundRectOutline(inner.Inset(5.0f), 6.0f, 1.6f, design.frame.WithAlpha(0.85f));
  if (design.medallion) {
    painter.Ellipse(centre, {46.0f, 62.0f}, design.base);
    // The absolute distance less 2 is negative within 2 pixels either side of the oval's edge,
    // which makes a ring 4 wide. The box is larger than the oval so that the ring's outer half is
    // not cut off.
    painter.FillShape(BoxAround(centre, 50.0f, 66.0f),
                      [=](Vec p) { return std::abs(Sdf::Ellipse(p, centre, {46.0f, 62.0f})) - 2.0f; }, design.frame);
    painter.FillShape(BoxAround(centre, 40.0f, 56.0f),
                      [=](Vec p) { return std::abs(Sdf::Ellipse(p, centre, {38.0f, 54.0f})) - 0.8f; },
                      design.accent);
    // The four suits around the oval's middle.
    const Vec spots[4] = {{0, -26}, {20, 0}, {0, 26}, {-20, 0}};
    // Relies on the suits being numbered 0 to 3; they go to the top, right, bottom and left in
    // that order.
    for (int s = 0; s < 4; ++s) {
      DrawSuit(painter, static_cast<Suit>(s), centre + spots[s], 20.0f, design.frame);
    }
  }
  return canvas;
}

}  // namespace ArtGen
