#pragma once
// The process-wide random source of the table's own random deals and
// curves. It is seeded once from the system, never by a table, so these
// deals have no seed and no replay record; seeded deals (the match's, the
// runner's --seed) come from the pinned generator instead.

#include <cstdint>

namespace Tessary::Controller {

class TableRandom {
 public:
  // A uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // A uniform float in [min, max]; min when the range is empty.
  static float Between(float min, float max);
  // Restarts the sequence from a fixed seed (tests, benchmarks).
  static void Seed(std::uint64_t seed);
};

}  // namespace Tessary::Controller
