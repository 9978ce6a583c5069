/*
 * Draws the table's random numbers from one shared 64-bit Mersenne Twister, so every draw advances
 * the same sequence and Seed restarts it for all callers.
 */
#include "engine/controller/cards/table_random.h"

#include <algorithm>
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
  // The distribution includes both ends, hence the minus one: Range(0, 3) draws 0, 1 or 2.
  std::uniform_int_distribution<int> draw(minInclusive, maxExclusive - 1);
  return draw(Generator());
}

float TableRandom::Between(float min, float max) {
  if (!(max > min)) return min;
  std::uniform_real_distribution<float> draw(min, max);
  return std::min(draw(Generator()), max);
}

void TableRandom::Seed(std::uint64_t seed) { Generator().seed(seed); }

}  // namespace Tessary::Controller
