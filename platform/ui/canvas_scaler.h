#pragma once
// The canvas scaler: scales the whole screen from the design size to the
// surface. With ScaleWithScreenSize the factor blends the width ratio and
// the height ratio geometrically by `matchWidthOrHeight` (0 matches width,
// 1 height); with ConstantPixelSize it is `scaleFactor`. The factor becomes
// the scene root's scale, so every screen rectangle, hit test and drawing
// follows it; a resized surface is rescaled on the next frame.

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace Platform {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler final : public Behaviour {
 public:
  static constexpr Vector2 kDesignSize{1242.0f, 2208.0f};

  ScaleMode uiScaleMode() const { return _mode; }
  void SetUiScaleMode(ScaleMode mode);
  Vector2 referenceResolution() const { return _reference; }
  void SetReferenceResolution(Vector2 size);
  float matchWidthOrHeight() const { return _match; }
  // Applied at once; clamped to 0..1.
  void SetMatchWidthOrHeight(float match);
  float scaleFactor() const { return _scaleFactor; }
  void SetScaleFactor(float factor);

  // The factor for a surface of `screen` pixels.
  float ScaleFor(Vector2 screen) const;
  static float MatchWidthOrHeight(Vector2 screen, Vector2 reference, float match);

  // Sets the scene root's scale for the current surface.
  void Apply();

  void OnEnable() override { Apply(); }
  void Update() override { Apply(); }
  std::unique_ptr<Component> Clone() const override { return std::make_unique<CanvasScaler>(*this); }

 private:
  ScaleMode _mode = ScaleMode::ScaleWithScreenSize;
  Vector2 _reference = kDesignSize;
  float _match = 0.0f;
  float _scaleFactor = 1.0f;
};

}  // namespace Platform
