/*
 * Measures time from one shared start point on a clock that never runs backwards.
 */
#include "hall/boot/startup_clock.h"

#include <chrono>

namespace Hall {

namespace {
using Clock = std::chrono::steady_clock;
Clock::time_point start = Clock::now();
}  // namespace

void StartupClock::Mark() { start = Clock::now(); }

std::int64_t StartupClock::ElapsedMilliseconds() {
  // The cast cuts toward zero, so 1999.9 ms reads 1999.
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

}  // namespace Hall
