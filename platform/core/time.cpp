/*
 * Advances the scaled and unscaled frame totals and measures real frames on a steady clock.
 */
#include "platform/core/time.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace Platform {

void Time::BeginFrame(Micros unscaled) {
  _unscaledDelta = unscaled;
  _unscaledNow += unscaled;
  // At scale 0.5, 16667 becomes 8333.5 and rounds to 8334.
  _delta = (_timeScale == 1.0f) ? unscaled
                                 : static_cast<Micros>(std::llround(static_cast<double>(unscaled) * _timeScale));
  _now += _delta;
  ++_frameCount;
}

void Time::Reset() {
  _now = _delta = _unscaledNow = _unscaledDelta = 0;
  _frameCount = 0;
  _timeScale = 1.0f;
  _targetFrameRate = 60;
}

RealClock::RealClock(bool pace) : _pace(pace), _last(std::chrono::steady_clock::now()) {}

Micros RealClock::NextFrame(int targetFps) {
  using namespace std::chrono;
  if (_pace && targetFps > 0) {
    const auto due = _last + microseconds(VirtualClock::FrameMicros(targetFps));
    if (steady_clock::now() < due) std::this_thread::sleep_until(due);
  }
  const auto now = steady_clock::now();
  const Micros elapsed = duration_cast<microseconds>(now - _last).count();
  // Read after the sleep, so oversleeping counts in this frame. A 250 ms stall adds 100 ms; the
  // rest is dropped, not carried over.
  _last = now;
  return std::clamp<Micros>(elapsed, 0, kMaxFrame);
}

}  // namespace Platform
