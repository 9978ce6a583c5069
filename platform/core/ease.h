#pragma once
// The standard easing curves: progress 0..1 in, eased progress out (the back
// and elastic curves overshoot). OutQuad is the default of every tween.

namespace Platform {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// Exact at the ends: Evaluate(e, 0) == 0 and Evaluate(e, 1) == 1 for every curve.
float Evaluate(Ease ease, float t);

}  // namespace Platform
