/*
 * Computes the flight curves in closed form, clamping time first so a late frame cannot overshoot
 * the end.
 */
#include "engine/controller/cards/math_utils.h"

#include <algorithm>

#include "engine/controller/cards/table_random.h"

namespace Tessary::Controller {

Platform::Vector3 MathUtils::EvaluateBezierValue(Platform::Vector3 point1, Platform::Vector3 point2,
                                                 Platform::Vector3 point3, float time) {
  const float t = std::clamp(time, 0.0f, 1.0f);
  const float u = 1.0f - t;
  // The weights sum to 1; halfway they are 0.25, 0.5 and 0.25.
  return point1 * (u * u) + point2 * (2.0f * t * u) + point3 * (t * t);
}

float MathUtils::EvaluateQuadraticValue(float increment, float time) {
  const float t = std::clamp(time, 0.0f, 1.0f);
  // With increment 0.2, t = 0.25 gives 1.15.
  return 4.0f * t * (1.0f - t) * increment + 1.0f;
}

float MathUtils::GetRandomBetween(float min, float max) { return TableRandom::Between(min, max); }

}  // namespace Tessary::Controller
