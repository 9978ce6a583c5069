#pragma once
// Frame time. Time is an integer count of microseconds; the float readings
// (time(), deltaTime()) are derived from it, so every "once a second" or
// "S seconds later" rule compares integers and never drifts.
//
// Two clocks decide how much a frame adds:
//  - VirtualClock (tests, batch runs): frames are not paced; each frame adds
//    ceil(10^6 / F) microseconds for the target rate F in force that frame.
//  - RealClock (the window, the live headless client): frames are paced at
//    the target rate and each adds the real time elapsed, clamped to 100 ms.

#include <chrono>
#include <cstdint>

namespace Platform {

using Micros = std::int64_t;

constexpr Micros kMicrosPerSecond = 1'000'000;

constexpr Micros SecondsToMicros(double seconds) {
  // Rounded up, so a wait of S seconds never resumes before S has passed.
  const double micros = seconds * static_cast<double>(kMicrosPerSecond);
  const auto whole = static_cast<Micros>(micros);
  return (static_cast<double>(whole) < micros) ? whole + 1 : whole;
}

constexpr double MicrosToSeconds(Micros micros) {
  return static_cast<double>(micros) / static_cast<double>(kMicrosPerSecond);
}

// The frame readings of the running loop. One frame loop runs per process, on
// the main thread; the loop is the only writer.
class Time {
 public:
  // Seconds since the loop started, scaled by timeScale.
  static float time() { return static_cast<float>(MicrosToSeconds(_now)); }
  static float deltaTime() { return static_cast<float>(MicrosToSeconds(_delta)); }
  static float unscaledTime() { return static_cast<float>(MicrosToSeconds(_unscaledNow)); }
  static float unscaledDeltaTime() { return static_cast<float>(MicrosToSeconds(_unscaledDelta)); }
  static std::int64_t frameCount() { return _frameCount; }

  static Micros NowMicros() { return _now; }
  static Micros DeltaMicros() { return _delta; }
  static Micros UnscaledNowMicros() { return _unscaledNow; }
  static Micros UnscaledDeltaMicros() { return _unscaledDelta; }

  static float timeScale() { return _timeScale; }
  static void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }

  // Frames per second the game asks for; drives both clocks.
  static int targetFrameRate() { return _targetFrameRate; }
  static void SetTargetFrameRate(int fps) { _targetFrameRate = fps > 0 ? fps : 60; }

  // Starts a new frame that adds `unscaled` microseconds. Only the frame loop calls this.
  static void BeginFrame(Micros unscaled);
  // Back to frame 0 at time 0, scale 1, 60 fps; for a new loop or a test.
  static void Reset();

 private:
  static inline Micros _now = 0;
  static inline Micros _delta = 0;
  static inline Micros _unscaledNow = 0;
  static inline Micros _unscaledDelta = 0;
  static inline std::int64_t _frameCount = 0;
  static inline float _timeScale = 1.0f;
  static inline int _targetFrameRate = 60;
};

class FrameClock {
 public:
  virtual ~FrameClock() = default;
  // Waits as the clock requires, then says how much the next frame adds.
  virtual Micros NextFrame(int targetFps) = 0;
};

class VirtualClock final : public FrameClock {
 public:
  Micros NextFrame(int targetFps) override { return FrameMicros(targetFps); }
  static Micros FrameMicros(int fps) { return (kMicrosPerSecond + fps - 1) / fps; }
};

class RealClock final : public FrameClock {
 public:
  static constexpr Micros kMaxFrame = 100'000;
  // `pace` false: no sleeping (a display's vsync already paces the frames).
  explicit RealClock(bool pace = true);
  Micros NextFrame(int targetFps) override;

 private:
  bool _pace;
  std::chrono::steady_clock::time_point _last;
};

}  // namespace Platform
