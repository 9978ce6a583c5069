#pragma once
// Walks a scene in drawing order (each object, then its children, later
// siblings on top) and hands every visible graphic to a visitor with what it
// needs to be drawn: where its rectangle lands on the screen, its colour with
// the canvas groups' alpha, and the clip of the masks above it. Display-free:
// the SDL painter is one visitor, tests can be others.

#include <optional>

#include "platform/core/math.h"
#include "platform/core/scene.h"

namespace Platform {

class Image;
class RawImage;
class Text;

struct DrawState {
  // Rect-local coordinates (origin at the pivot, y up, design units) to
  // screen pixels (origin top left, y down).
  Affine localToScreen;
  Rect rect;     // the graphic's rectangle in local coordinates
  Color color;   // the tint; alpha already multiplied by the canvas groups
  // The screen rectangle drawing must stay inside, when a mask is above.
  std::optional<Rect> clip;

  Vector2 ToScreen(Vector2 local) const { return localToScreen.TransformPoint({local, 0.0f}).xy(); }
  // Screen pixels per local unit along the rectangle's x and y axes.
  Vector2 PixelScale() const;
};

class GraphicVisitor {
 public:
  virtual ~GraphicVisitor() = default;
  virtual void VisitImage(const Image& image, const DrawState& state) = 0;
  virtual void VisitRawImage(const RawImage& image, const DrawState& state) = 0;
  virtual void VisitText(const Text& text, const DrawState& state) = 0;
};

void WalkScene(const Scene& scene, GraphicVisitor& visitor);
// Only `root` and what lies under it, for a screen `screenHeight` pixels high.
void WalkObject(const SceneObject& root, float screenHeight, GraphicVisitor& visitor);

// The overlap of two screen rectangles; empty (zero size) when they do not meet.
Rect Intersect(const Rect& a, const Rect& b);

}  // namespace Platform
