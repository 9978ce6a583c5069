/*
 * Scales the design-size canvas to the window by polling: Attach centres the canvas and sets the
 * scaler to a constant pixel size, and Apply then writes a new factor when the screen size has
 * changed.
 */
#include "variants/runner/portrait_screen_fit.h"

#include <algorithm>

#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/ui/canvas_scaler.h"

namespace Tessary::Runner {

using Platform::CanvasScaler;

float PortraitScreenFit::FitFactor(Platform::Vector2 screen) {
  // A window without area keeps factor 1 instead of a zero or negative scale.
  if (screen.x <= 0.0f || screen.y <= 0.0f) return 1.0f;
  // A window twice the design width but just the design height gives min(2, 1) = 1.
  return std::min(screen.x / CanvasScaler::kDesignSize.x, screen.y / CanvasScaler::kDesignSize.y);
}

void PortraitScreenFit::Attach(Platform::SceneObject& canvas) {
  Platform::RectTransform& rect = canvas.transform();
  rect.SetAnchorMin({0.5f, 0.5f});
  rect.SetAnchorMax({0.5f, 0.5f});
  rect.SetPivot({0.5f, 0.5f});
  rect.SetAnchoredPosition({0.0f, 0.0f});
  rect.SetSizeDelta(CanvasScaler::kDesignSize);
  if (CanvasScaler* scaler = canvas.GetComponent<CanvasScaler>()) scaler->SetUiScaleMode(Platform::ScaleMode::ConstantPixelSize);
  canvas.AddComponent<PortraitScreenFit>();
}

void PortraitScreenFit::Apply() {
  const Platform::Vector2 screen = sceneObject().scene().screenSize();
  if (screen.SameBits(_applied)) return;
  _applied = screen;
  if (CanvasScaler* scaler = sceneObject().GetComponent<CanvasScaler>()) scaler->SetScaleFactor(FitFactor(screen));
}

}  // namespace Tessary::Runner
