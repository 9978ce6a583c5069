/*
 * Draws the wait before each retry from a range that widens with the run of failures, and turns it
 * into a due time that a success clears.
 */
#include "platform/core/backoff.h"

#include <random>
#include <utility>

#include "platform/core/split_mix64.h"

namespace Platform {

namespace {

Backoff::RandomSource SeededFromEntropy() {
  std::random_device entropy;
  const std::uint64_t seed = (static_cast<std::uint64_t>(entropy()) << 32) ^ entropy();
  return SplitMix64(seed);
}

}  // namespace

Backoff::Backoff() : Backoff(SeededFromEntropy()) {}

Backoff::Backoff(RandomSource random) : _random(std::move(random)) {}

Micros Backoff::Cap(int n) {
  // 0.5 s x 2^6 = 32 s already passes the ceiling; stopping the shift there
  // also keeps it from overflowing.
  if (n < 0) n = 0;
  if (n >= 6) return kMaxCap;
  // n = 3 gives 4 s and n = 5 gives 16 s.
  const Micros cap = kFirstCap << n;
  return cap < kMaxCap ? cap : kMaxCap;
}

Micros Backoff::Failed(Micros now) {
  // Read before the count goes up, so the first failure uses n = 0; the + 1 lets the cap itself be
  // drawn.
  const auto bound = static_cast<std::uint64_t>(Cap(_failures)) + 1;
  const auto wait = static_cast<Micros>(BoundedDraw(_random, bound));
  ++_failures;
  _nextAttemptAt = now + wait;
  return wait;
}

void Backoff::Succeeded() {
  _failures = 0;
  _nextAttemptAt = 0;
}

}  // namespace Platform
