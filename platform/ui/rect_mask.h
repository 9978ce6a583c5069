#pragma once
// Clips what lies below it to its own rectangle: the display draws nothing of
// its children outside it, and a touch outside it hits none of them. A
// scroll view's viewport carries one.

#include "platform/core/component.h"

namespace Platform {

class RectMask2D final : public Behaviour {
 public:
  bool ClipsRaycasts() const override { return isActiveAndEnabled(); }
  std::unique_ptr<Component> Clone() const override { return std::make_unique<RectMask2D>(*this); }
};

}  // namespace Platform
