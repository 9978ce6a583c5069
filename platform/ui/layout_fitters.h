#pragma once
// Fitters size their own object: to its content (ContentSizeFitter, the
// usual companion of a scroll view's content) or to an aspect ratio
// (AspectRatioFitter, pictures that must not stretch).

#include "platform/ui/layout.h"

namespace Platform {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter final : public LayoutBehaviour {
 public:
  FitMode horizontalFit() const { return _horizontal; }
  FitMode verticalFit() const { return _vertical; }
  void SetFit(FitMode horizontal, FitMode vertical) {
    _horizontal = horizontal;
    _vertical = vertical;
  }

  void SetLayoutHorizontal() override { Fit(0, _horizontal); }
  void SetLayoutVertical() override { Fit(1, _vertical); }
  std::unique_ptr<Component> Clone() const override { return std::make_unique<ContentSizeFitter>(*this); }

 private:
  void Fit(int axis, FitMode mode);

  FitMode _horizontal = FitMode::Unconstrained;
  FitMode _vertical = FitMode::Unconstrained;
};

enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

class AspectRatioFitter final : public LayoutBehaviour {
 public:
  AspectMode aspectMode() const { return _mode; }
  void SetAspectMode(AspectMode mode) { _mode = mode; }
  // Width divided by height.
  float aspectRatio() const { return _ratio; }
  void SetAspectRatio(float ratio) { _ratio = ratio > 0.001f ? ratio : 0.001f; }

  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<AspectRatioFitter>(*this); }

 private:
  AspectMode _mode = AspectMode::None;
  float _ratio = 1.0f;
};

}  // namespace Platform
