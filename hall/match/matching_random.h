#pragma once
// The one random source of the matching panels: a 64-bit Mersenne Twister
// whose draws are turned into numbers by our own arithmetic, so a seed
// gives the same schedule with any standard library. Seeded from the
// system's entropy unless a test seeds it.

#include <cstdint>
#include <random>

namespace Hall {

class MatchingRandom {
 public:
  static MatchingRandom& Instance();
  void Seed(std::uint64_t seed) { _engine.seed(seed); }
  // Uniform in [low, high].
  double Range(double low, double high);
  // Uniform whole number in [low, high].
  int RangeInt(int low, int high);

 private:
  MatchingRandom();
  std::mt19937_64 _engine;
};

}  // namespace Hall
