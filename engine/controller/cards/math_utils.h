#pragma once
// Curves for card flights: a quadratic Bezier path, a scale bump that is 1
// at both ends, and a random value for spreading flights.

#include "platform/core/math.h"

namespace Tessary::Controller {

class MathUtils {
 public:
  // (1 - t)^2 p1 + 2t(1 - t) p2 + t^2 p3, t clamped to [0, 1].
  static Platform::Vector3 EvaluateBezierValue(Platform::Vector3 point1, Platform::Vector3 point2,
                                               Platform::Vector3 point3, float time);
  // 4t(1 - t) increment + 1, t clamped to [0, 1]: 1 at both ends, 1 + increment halfway.
  static float EvaluateQuadraticValue(float increment, float time);
  // Uniform in [min, max], from the table's random source.
  static float GetRandomBetween(float min, float max);
};

}  // namespace Tessary::Controller
