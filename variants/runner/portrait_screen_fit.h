#pragma once
// Keeps a table's portrait screen whole in any window: the canvas it sits on
// is the design size, centred, and the canvas scaler's factor is the
// largest that fits both the window's width and its height, so a wide
// window shows bars beside the screen and a tall one above and below it.
// Every card, slot and hit area is below the canvas, so a resize moves and
// scales them all in the same frame; the table itself is never re-laid.

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace Tessary::Runner {

class PortraitScreenFit final : public Platform::Behaviour {
 public:
  // The scaler's factor for a window of `screen` pixels.
  static float FitFactor(Platform::Vector2 screen);

  // Makes `canvas` (which has a CanvasScaler) the centred design-size screen.
  static void Attach(Platform::SceneObject& canvas);

  void OnEnable() override { Apply(); }
  void Update() override { Apply(); }
  std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<PortraitScreenFit>(*this); }

 private:
  void Apply();
  Platform::Vector2 _applied{-1.0f, -1.0f};
};

}  // namespace Tessary::Runner
