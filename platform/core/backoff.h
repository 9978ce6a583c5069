#pragma once
// The one back-off of every "send again until accepted" loop: full jitter,
// starting at 0.5 s and doubling up to 30 s. After the n-th failure in a row
// (n = 0 for the first) the next attempt waits a random time drawn uniformly
// in [0, min(30 s, 0.5 s x 2^n)], in whole microseconds, both ends included.
// A success starts again from 0.5 s.
//
// It runs on the frame clock's unscaled time, so a game paused with time
// scale 0 still retries. It never sleeps: a per-frame poll asks IsDue(), a
// routine waits until IsDue() or for the wait Failed() returned.
//
//   if (!backoff.IsDue()) return;
//   Send(...);                 // on a transport failure: backoff.Failed();
//                              // on an answer:           backoff.Succeeded();

#include <cstdint>
#include <functional>

#include "platform/core/time.h"

namespace Platform {

class Backoff {
 public:
  // Uniform 64-bit values; tests inject a fixed one to pin the waits.
  using RandomSource = std::function<std::uint64_t()>;

  static constexpr Micros kFirstCap = 500'000;
  static constexpr Micros kMaxCap = 30'000'000;

  // Draws from a generator seeded by the system's entropy.
  Backoff();
  explicit Backoff(RandomSource random);

  // Records a failed attempt made at `now`; returns the wait drawn before
  // the next one, which is due at now + wait.
  Micros Failed(Micros now = Time::UnscaledNowMicros());
  // Records an accepted attempt: the next attempt may go at once, and the
  // next failure waits at most 0.5 s again.
  void Succeeded();

  bool IsDue(Micros now = Time::UnscaledNowMicros()) const { return now >= _nextAttemptAt; }
  Micros NextAttemptAt() const { return _nextAttemptAt; }
  // Failures since the last success (or since creation).
  int Failures() const { return _failures; }

  // The longest wait after failure number n (0 = the first).
  static Micros Cap(int n);

 private:
  RandomSource _random;
  int _failures = 0;
  Micros _nextAttemptAt = 0;
};

}  // namespace Platform
