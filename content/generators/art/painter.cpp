/*
 * Turns shapes given in a painter's local units into fills on the canvas. Each shape method pairs
 * a local bounding box with a signed distance function and passes both to FillShape, which maps
 * the box to pixels, applies the clip and samples the function. A box that is too small cuts the
 * shape off, so strokes widen theirs by half the line width. Text goes another way: it measures
 * the ink of a mask and hands the canvas an affine map from pixels to mask positions.
 */
#include "content/generators/art/painter.h"

namespace ArtGen {

// Flips come before the scale and the move, so they act about the local origin. With origin (100,
// 50), scale 10 and a half turn, local (1, 2) becomes (-1, -2) and lands at (90, 30).
Vec Frame::ToCanvas(Vec local) const {
  Vec v = local;
  if (mirrored) v.x = -v.x;
  if (halfTurn) v = -v;
  return origin + v * scale;
}

// Undoes ToCanvas step by step in reverse order. The scale must not be zero.
Vec Frame::ToLocal(Vec canvas) const {
  Vec v = (canvas - origin) / scale;
  if (halfTurn) v = -v;
  if (mirrored) v.x = -v.x;
  return v;
}

// Mapping through the result equals mapping through the inner frame and then this one. With origin
// (100, 100), scale 10 and a half turn here, an inner origin of (1, 2) at scale 0.5 gives origin
// (90, 80) and scale 5.
Frame Frame::Then(const Frame& inner) const {
  Frame result;
  result.origin = ToCanvas(inner.origin);
  result.scale = scale * inner.scale;
  // A half turn commutes with a mirror, so the flags simply combine.
  result.halfTurn = halfTurn != inner.halfTurn;
  result.mirrored = mirrored != inner.mirrored;
  return result;
}

// Two opposite corners are enough because a frame never turns by anything but 180 degrees. A flip
// can swap them, so min and max put the edges back in order.
Box Painter::CanvasBounds(Box local) const {
  const Vec a = _frame.ToCanvas({local.x0, local.y0});
  const Vec b = _frame.ToCanvas({local.x1, local.y1});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

void Painter::Circle(Vec centre, float radius, Color color) {
  FillShape(BoxAround(centre, radius, radius), [=](Vec p) { return Sdf::Circle(p, centre, radius); }, color);
}

void Painter::Ellipse(Vec centre, Vec radii, Color color) {
  FillShape(BoxAround(centre, radii.x, radii.y), [=](Vec p) { return Sdf::Ellipse(p, centre, radii); }, color);
}

void Painter::RoundRect(Box box, float radius, Color color) {
  FillShape(box, [=](Vec p) { return Sdf::RoundBox(p, box, radius); }, color);
}

void Painter::Polygon(std::span<const Vec> points, Color color) {
  FillShape(Sdf::BoundsOf(points), [points](Vec p) { return Sdf::Polygon(p, points); }, color);
}

void Painter::Line(Vec a, Vec b, float width, Color color) {
  const float h = width * 0.5f;
  const Box bounds = Box{a.x, a.y, a.x, a.y}.Union({b.x, b.y, b.x, b.y}).Inset(-h);
  FillShape(bounds, [=](Vec p) { return Sdf::Capsule(p, a, b, h); }, color);
}

void Painter::Ring(Vec centre, float radius, float width, Color color) {
  const float h = width * 0.5f;
  FillShape(BoxAround(centre, radius + h, radius + h), [=](Vec p) { return Sdf::Ring(p, centre, radius, h); },
            color);
}

void Painter::RoundRectOutline(Box box, float radius, float width, Color color) {
  const float h = width * 0.5f;
  // The absolute value measures the distance to the edge from either side, so subtracting h leaves
  // a band reaching h inwards and h outwards.
  FillShape(box.Inset(-h), [=](Vec p) { return std::abs(Sdf::RoundBox(p, box, radius)) - h; }, color);
}

Box InkBounds(const Platform::CoverageMask& mask) {
  int x0 = mask.width, y0 = mask.height, x1 = -1, y1 = -1;
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      // Coverage of 8 or less does not count as ink, so faint fringes do not enlarge the box.
      if (mask.At(x, y) > 8) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
    }
  }
  // No ink was found. Text takes the empty box as a sign to draw nothing, which also keeps it from
  // dividing by zero.
  if (x1 < 0) return {0, 0, 0, 0};
  // The far edges are exclusive: ink in columns 3 to 7 gives 3 to 8, a width of 5.
  return {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 + 1), static_cast<float>(y1 + 1)};
}

void Painter::Text(const Platform::CoverageMask& mask, Vec centre, float inkHeight, float maxWidth, Color color) {
  const Box ink = InkBounds(mask);
  if (ink.Width() <= 0 || ink.Height() <= 0) return;
  // Local units per mask pixel, vertically and (squeezed if needed) horizontally.
  const float sy = inkHeight / ink.Height();
  // Ink 40 wide and 20 high, drawn 1 unit tall with maxWidth 1.5, has sy 0.05 and would be 2 units
  // wide; sx drops to 0.0375 and the height stays.
  const float sx = std::min(sy, maxWidth / ink.Width());
  const Box local = BoxAround(centre, ink.Width() * sx * 0.5f, inkHeight * 0.5f);
  const Vec inkCentre = ink.Centre();
  const Frame frame = _frame;
  // Canvas -> local -> mask. Both steps are affine, so sample three points.
  auto toMask = [&](Vec canvasPoint) {
    const Vec l = frame.ToLocal(canvasPoint);
    return Vec{inkCentre.x + (l.x - centre.x) / sx, inkCentre.y + (l.y - centre.y) / sy};
  };
  Affine affine;
  // The differences between samples are mask steps per canvas pixel, so a mirror or half turn
  // shows up simply as negative steps.
  affine.origin = toMask({0, 0});
  affine.axisX = toMask({1, 0}) - affine.origin;
  affine.axisY = toMask({0, 1}) - affine.origin;
  // The margin leaves room for the faint pixels that the ink box left out.
  Box bounds = CanvasBounds(local).Inset(-2);
  if (_clipped) bounds = {std::max(bounds.x0, _clip.x0), std::max(bounds.y0, _clip.y0),
                          std::min(bounds.x1, _clip.x1), std::min(bounds.y1, _clip.y1)};
  _canvas.DrawMask(mask, bounds, affine, color);
}

}  // namespace ArtGen
