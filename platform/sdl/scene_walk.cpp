/*
 * Both entry points build one world-to-screen matrix and start the same depth-first recursion
 * without a clip. Each step draws the object's own graphics, then narrows the clip by its mask and
 * hands it to the children. The clip travels by value, so a mask never reaches siblings or
 * ancestors.
 */
#include "platform/sdl/scene_walk.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/text.h"

namespace Platform {
namespace {

// World space has y up from the bottom; the screen has y down from the top.
Affine WorldToScreen(float screenHeight) {
  // Gives y = screenHeight - y: at a height of 1000, world y 100 lands on row 900.
  Affine flip;
  flip.m[1][1] = -1.0f;
  flip.t = {0.0f, screenHeight, 0.0f};
  return flip;
}

bool HasMask(const SceneObject& object) {
  for (const auto& component : object.components()) {
    if (const auto* mask = dynamic_cast<const RectMask2D*>(component.get()); mask && mask->isActiveAndEnabled()) {
      return true;
    }
  }
  return false;
}

void Visit(const SceneObject& object, const Affine& worldToScreen, std::optional<Rect> clip, GraphicVisitor& visitor) {
  if (!object.activeInHierarchy()) return;
  // Clips only shrink on the way down, so an empty one ends the whole subtree.
  if (clip && (clip->width <= 0.0f || clip->height <= 0.0f)) return;
  const bool hasGraphic = std::any_of(object.components().begin(), object.components().end(),
                                      [](const auto& c) { return dynamic_cast<const Graphic*>(c.get()) != nullptr; });
  if (hasGraphic) {
    DrawState state;
    state.localToScreen = worldToScreen * object.transform().WorldMatrix();
    state.rect = object.transform().rect();
    state.clip = clip;
    for (const auto& component : object.components()) {
      const auto* graphic = dynamic_cast<const Graphic*>(component.get());
      if (graphic == nullptr || !graphic->isActiveAndEnabled()) continue;
      state.color = graphic->color();
      state.color.a = graphic->EffectiveAlpha();
      // Skips this graphic alone; the children are still walked.
      if (state.color.a <= 0.0f) continue;
      if (const auto* image = dynamic_cast<const Image*>(graphic)) {
        visitor.VisitImage(*image, state);
      } else if (const auto* raw = dynamic_cast<const RawImage*>(graphic)) {
        visitor.VisitRawImage(*raw, state);
      } else if (const auto* text = dynamic_cast<const Text*>(graphic)) {
        visitor.VisitText(*text, state);
      }
    }
  }
  // Comes after the object's own graphics, so a mask clips its descendants but not the graphic
  // beside it.
  if (HasMask(object)) {
    const Rect own = object.transform().ScreenRect();
    clip = clip ? Intersect(*clip, own) : own;
  }
  for (int i = 0; i < object.childCount(); ++i) Visit(object.GetChild(i), worldToScreen, clip, visitor);
}

}  // namespace

// Takes the lengths of the matrix's x and y columns, so rotation in the plane and the y flip leave
// the scale unchanged. The depth row is left out: a turn of 60 degrees about the y axis halves x.
Vector2 DrawState::PixelScale() const {
  const auto& m = localToScreen.m;
  return {std::sqrt(m[0][0] * m[0][0] + m[1][0] * m[1][0]), std::sqrt(m[0][1] * m[0][1] + m[1][1] * m[1][1])};
}

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  // Touching edges count as apart: spans 0..10 and 10..20 give x0 = x1 = 10. Both sizes become
  // zero even when only one axis misses.
  if (x1 <= x0 || y1 <= y0) return {x0, y0, 0.0f, 0.0f};
  return {x0, y0, x1 - x0, y1 - y0};
}

void WalkScene(const Scene& scene, GraphicVisitor& visitor) {
  Visit(scene.root(), WorldToScreen(scene.screenSize().y), std::nullopt, visitor);
}

void WalkObject(const SceneObject& root, float screenHeight, GraphicVisitor& visitor) {
  Visit(root, WorldToScreen(screenHeight), std::nullopt, visitor);
}

}  // namespace Platform
