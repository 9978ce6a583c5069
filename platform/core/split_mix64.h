#pragma once
// SplitMix64 and an exact bounded draw on top of it. Both are spelled out
// here, bit for bit, because deals must come out the same with any compiler
// and standard library: std::uniform_int_distribution and friends leave
// their algorithm to each library, and the libraries do differ.

#include <concepts>
#include <cstdint>
#include <type_traits>

namespace Platform {

// Steele, Lea and Flood's SplitMix64: a 64-bit state advanced by the golden
// gamma, each output a mix of the new state. The same seed gives the same
// sequence everywhere.
class SplitMix64 {
 public:
  explicit constexpr SplitMix64(std::uint64_t seed) : _state(seed) {}

  constexpr std::uint64_t Next() {
    _state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = _state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }

  constexpr std::uint64_t operator()() { return Next(); }

 private:
  std::uint64_t _state;
};

// A uniform integer in [0, bound) from a source of uniform 64-bit values;
// bound must be at least 1. The lowest (2^64 mod bound) outputs are drawn
// again, so the outputs that remain are a whole multiple of bound and
// `x % bound` is exactly uniform. (For bound 3 that rejects only x = 0; for
// any bound at most 2^63 fewer than half the draws are rejected.)
template <typename Source>
requires std::invocable<Source&> && std::convertible_to<std::invoke_result_t<Source&>, std::uint64_t> std::uint64_t
BoundedDraw(Source& next, std::uint64_t bound) {
  // (2^64 - bound) mod bound == 2^64 mod bound, computed without 65-bit arithmetic.
  const std::uint64_t rejectBelow = (0 - bound) % bound;
  std::uint64_t x = next();
  while (x < rejectBelow) x = next();
  return x % bound;
}

}  // namespace Platform
