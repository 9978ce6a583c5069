/*
 * Supplies uniform random numbers from one engine shared by the whole process, so each draw moves
 * the sequence on for the next caller.
 */
#include "hall/match/matching_random.h"

namespace Hall {

MatchingRandom& MatchingRandom::Instance() {
  static MatchingRandom random;
  return random;
}

MatchingRandom::MatchingRandom() : _engine(std::random_device{}()) {}

double MatchingRandom::Range(double low, double high) {
  // 53 random bits make a double in [0, 1].
  const double unit = static_cast<double>(_engine() >> 11) / static_cast<double>((std::uint64_t{1} << 53) - 1);
  return low + (high - low) * unit;
}

int MatchingRandom::RangeInt(int low, int high) {
  // A single-value or reversed range gives low without using up a draw.
  if (high <= low) return low;
  // For 1 to 6 the span is 6 and UINT64_MAX % 6 is 3, so the four highest draws are rejected and
  // the rest divide evenly among six remainders.
  const std::uint64_t span = static_cast<std::uint64_t>(high - low) + 1;
  // Rejection keeps every value equally likely.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t draw = _engine();
  while (draw >= limit) draw = _engine();
  return low + static_cast<int>(draw % span);
}

}  // namespace Hall
