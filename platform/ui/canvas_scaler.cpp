/*
 * Computes the scale factor from the surface size and writes it to the scene root. Setters apply a
 * change at once when active; otherwise OnEnable picks it up later.
 */
#include "platform/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene.h"

namespace Platform {

float CanvasScaler::MatchWidthOrHeight(Vector2 screen, Vector2 reference, float match) {
  // A ratio or logarithm of an empty size would be meaningless, so the scale stays neutral.
  if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1.0f;
  // Blending the logarithms keeps a wider and a narrower screen symmetric:
  // halfway between "twice as wide" and "as tall" is sqrt(2), not 1.5.
  const float logWidth = std::log2(screen.x / reference.x);
  const float logHeight = std::log2(screen.y / reference.y);
  // Twice the width and four times the height at match 0.5 give logarithms 1 and 2, blended to
  // 1.5, so about 2.83.
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

float CanvasScaler::ScaleFor(Vector2 screen) const {
  if (_mode == ScaleMode::ConstantPixelSize) return _scaleFactor;
  return MatchWidthOrHeight(screen, _reference, _match);
}

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
  _mode = mode;
  if (isActiveAndEnabled()) Apply();
}

void CanvasScaler::SetReferenceResolution(Vector2 size) {
  _reference = size;
  if (isActiveAndEnabled()) Apply();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
  _match = std::clamp(match, 0.0f, 1.0f);
  if (isActiveAndEnabled()) Apply();
}

void CanvasScaler::SetScaleFactor(float factor) {
  _scaleFactor = factor > 0 ? factor : 1.0f;
  if (isActiveAndEnabled()) Apply();
}

void CanvasScaler::Apply() {
  Scene& scene = sceneObject().scene();
  const float scale = ScaleFor(scene.screenSize());
  // Apply runs every frame, so the root is touched only on a real change.
  if (scale != scene.rootScale()) scene.SetRootScale(scale);
}

}  // namespace Platform
