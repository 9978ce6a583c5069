#pragma once
// Drawing in a local frame: a painter maps its own coordinates onto a canvas
// by a move, a uniform scale and an optional half turn or mirror, so a court
// figure is drawn once and shown head-up and head-down, and a pip is drawn at
// any size.

#include <span>

#include "content/generators/art/canvas.h"
#include "content/generators/art/shapes.h"

namespace ArtGen {

struct Frame {
  Vec origin;              // canvas position of the local origin
  float scale = 1.0f;      // canvas pixels per local unit
  bool halfTurn = false;   // turned 180 degrees about the origin
  bool mirrored = false;   // local x runs right to left

  Vec ToCanvas(Vec local) const;
  Vec ToLocal(Vec canvas) const;
  // Nested frame: `inner` is expressed in this frame's units.
  Frame Then(const Frame& inner) const;
};

class Painter {
 public:
  Painter(Canvas& canvas, Frame frame) : _canvas(canvas), _frame(frame) {}

  // Only pixels inside `canvasBox` are touched from now on.
  void ClipTo(Box canvasBox) {
    _clip = canvasBox;
    _clipped = true;
  }

  const Frame& GetFrame() const { return _frame; }
  Canvas& GetCanvas() { return _canvas; }

  // The general fill: `sdf` is in local units, `localBounds` holds the shape.
  template <typename LocalSdf, typename Paint>
  void FillShape(Box localBounds, LocalSdf&& sdf, Paint&& paint) {
    Box bounds = CanvasBounds(localBounds);
    if (_clipped) bounds = {std::max(bounds.x0, _clip.x0), std::max(bounds.y0, _clip.y0),
                            std::min(bounds.x1, _clip.x1), std::min(bounds.y1, _clip.y1)};
    if (bounds.x1 <= bounds.x0 || bounds.y1 <= bounds.y0) return;
    const Frame frame = _frame;
    const Box clip = _clip;
    const bool clipped = _clipped;
    _canvas.Fill(
        bounds,
        [&](Vec canvasPoint) {
          float d = sdf(frame.ToLocal(canvasPoint)) * frame.scale;
          if (clipped) d = std::max(d, Sdf::RoundBox(canvasPoint, clip, 0.0f));
          return d;
        },
        [&](Vec canvasPoint) { return paint(frame.ToLocal(canvasPoint)); });
  }
  template <typename LocalSdf>
  void FillShape(Box localBounds, LocalSdf&& sdf, Color color) {
    FillShape(localBounds, sdf, [color](Vec) { return color; });
  }

  void Circle(Vec centre, float radius, Color color);
  void Ellipse(Vec centre, Vec radii, Color color);
  void RoundRect(Box box, float radius, Color color);
  void Polygon(std::span<const Vec> points, Color color);
  void Polygon(std::initializer_list<Vec> points, Color color) {
    Polygon(std::span<const Vec>(points.begin(), points.size()), color);
  }
  void Line(Vec a, Vec b, float width, Color color);
  void Ring(Vec centre, float radius, float width, Color color);
  // A rounded-rectangle outline of the given stroke width, centred on the box edge.
  void RoundRectOutline(Box box, float radius, float width, Color color);

  // Text with the ink (not the line box) centred on `centre` and `inkHeight`
  // local units tall; `maxWidth` squeezes wide text such as "10".
  void Text(const Platform::CoverageMask& mask, Vec centre, float inkHeight, float maxWidth, Color color);

 private:
  Box CanvasBounds(Box local) const;

  Canvas& _canvas;
  Frame _frame;
  Box _clip;
  bool _clipped = false;
};

// The box of the pixels a mask actually covers (its ink), in mask pixels.
Box InkBounds(const Platform::CoverageMask& mask);

}  // namespace ArtGen
