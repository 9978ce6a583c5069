#pragma once
// The base of what the display draws (images, raw images, texts): a tint
// colour and whether the event system may hit it. Widgets hold data and
// behaviour only; the display backend reads them.

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/tween.h"

namespace Platform {

// Colour and fade tweens drive a graphic through ColorTarget.
class Graphic : public Behaviour, public ColorTarget {
 public:
  Color color() const override { return _color; }
  void SetColor(const Color& color) override { _color = color; }

  bool raycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool on) { _raycastTarget = on; }

  // The colour's alpha times the alpha of the canvas groups above it.
  float EffectiveAlpha() const;

  // Hit only while enabled on an active object, like everything the player sees.
  bool RaycastTarget() const override { return _raycastTarget && isActiveAndEnabled(); }

 protected:
  Graphic() = default;
  Graphic(const Graphic&) = default;

 private:
  Color _color = Color::White();
  bool _raycastTarget = true;
};

}  // namespace Platform
