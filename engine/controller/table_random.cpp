/*
 * Draws random integers from one generator shared by all callers, seeded from the random device on
 * first use; Seed restarts it so later draws repeat.
 */
#include "engine/controller/table_random.h"

#include <random>

namespace Tessary::Controller {
namespace {

std::mt19937_64& Generator() {
  static std::mt19937_64 generator{std::random_device{}()};
  return generator;
}

}  // namespace

int TableRandom::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The distribution includes both its ends, so Range(0, 3) draws 0, 1 or 2.
  std::uniform_int_distribution<int> draw(minInclusive, maxExclusive - 1);
  return draw(Generator());
}

void TableRandom::Seed(std::uint64_t seed) { Generator().seed(seed); }

}  // namespace Tessary::Controller
