/*
 * Sizes an object from its own content or from a width to height ratio. The work is split over the
 * two layout passes: heights are computed second and can rely on the widths set first.
 */
#include "platform/ui/layout_fitters.h"

#include "platform/core/scene_object.h"

namespace Platform {

void ContentSizeFitter::Fit(int axis, FitMode mode) {
  if (mode == FitMode::Unconstrained) return;
  const LayoutSizes sizes = GetLayoutSizes(sceneObject(), axis);
  SetSizeWithCurrentAnchors(sceneObject(), axis, mode == FitMode::MinSize ? sizes.min : sizes.preferred);
}

void AspectRatioFitter::SetLayoutHorizontal() {
  if (_mode == AspectMode::HeightControlsWidth) {
    // Widths run first, so this uses the height the object has before the vertical pass.
    SetSizeWithCurrentAnchors(sceneObject(), 0, transform().size().y * _ratio);
  }
}

void AspectRatioFitter::SetLayoutVertical() {
  RectTransform& t = transform();
  switch (_mode) {
    case AspectMode::None:
    case AspectMode::HeightControlsWidth:
      return;
    case AspectMode::WidthControlsHeight:
      SetSizeWithCurrentAnchors(sceneObject(), 1, t.size().x / _ratio);
      return;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
      // Stretched over the parent, then shrunk (fit) or grown (envelope) to the ratio.
      const Vector2 parent = ParentSize(sceneObject());
      // In a 400 by 200 parent with ratio 1, 200 < 400 holds: fitting takes the parent's height
      // (200 by 200), enveloping its width (400 by 400).
      const bool fitToWidth = (parent.y * _ratio < parent.x) == (_mode == AspectMode::EnvelopeParent);
      const Vector2 size = fitToWidth ? Vector2{parent.x, parent.x / _ratio} : Vector2{parent.y * _ratio, parent.y};
      t.SetAnchorMin({0, 0});
      t.SetAnchorMax({1, 1});
      t.SetAnchoredPosition({0, 0});
      // With full stretch the delta is the difference from the parent: 200 - 400 = -200 for the
      // fitted width.
      t.SetSizeDelta(size - parent);
      return;
    }
  }
}

}  // namespace Platform
