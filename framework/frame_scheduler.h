#pragma once
// Frame-stepped work without threads: each pending routine waits either a
// number of end-of-frame points or a span of (scaled) frame time, then runs
// its next step, which says how long to wait again or that it is done.
//
// RunDue() is the end of a frame. A wait of S seconds begun at time t (in
// frame f) ends on the first later frame whose integer time is >= t + S, so
// even a zero wait never ends in the frame it began. A wait of n end-of-frame
// points begun before RunDue() counts this frame's end as the first point.

#include <cstdint>
#include <functional>
#include <optional>

#include "framework/reentrant_list.h"
#include "platform/core/time.h"

namespace ClientFramework {

class FrameScheduler {
 public:
  using Handle = std::uint64_t;  // 0 never names a routine

  struct Wait {
    static Wait EndOfFrames(int count) { return Wait{true, count, 0}; }
    static Wait Seconds(double seconds) { return Wait{false, 0, seconds > 0 ? Platform::SecondsToMicros(seconds) : 0}; }
    bool endOfFrame;
    int frames;
    Platform::Micros micros;
  };
  // Runs when its wait is over; returns the next wait, or nothing when done.
  using Step = std::function<std::optional<Wait>()>;

  Handle Start(Wait wait, Step step);
  // False when the routine already finished or was stopped.
  bool Stop(Handle handle);
  void StopAll();
  std::size_t Count() const { return _pending.Count(); }

  // Once per frame, at its end: first the time waits that are due, then the
  // end-of-frame points. A step that throws ends its routine (logged).
  void RunDue();

 private:
  struct Pending {
    Handle id;
    bool endOfFrame;
    int framesLeft;
    Platform::Micros due;
    std::int64_t armedFrame;
    Step step;
  };

  static void Arm(Pending& pending, const Wait& wait);
  static bool Resume(Pending& pending);

  ReentrantList<Pending> _pending;
  Handle _nextId = 1;
};

}  // namespace ClientFramework
