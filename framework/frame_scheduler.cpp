/*
 * Steps delayed routines from a single per-frame call. Start arms a wait and queues the routine,
 * RunDue picks those whose wait is over, and Resume runs the step and either arms the next wait or
 * ends the routine.
 */
#include "framework/frame_scheduler.h"

#include <exception>

#include "platform/core/log.h"

namespace ClientFramework {

using Platform::Time;

FrameScheduler::Handle FrameScheduler::Start(Wait wait, Step step) {
  const Handle id = _nextId++;
  Pending pending{id, false, 0, 0, 0, std::move(step)};
  Arm(pending, wait);
  _pending.Add(std::move(pending));
  return id;
}

bool FrameScheduler::Stop(Handle handle) {
  return handle != 0 && _pending.RemoveFirst([handle](const Pending& each) { return each.id == handle; });
}

void FrameScheduler::StopAll() { _pending.Clear(); }

void FrameScheduler::RunDue() {
  const Platform::Micros now = Time::NowMicros();
  const std::int64_t frame = Time::frameCount();
  _pending.ForEach([&](Pending& pending) {
    if (pending.endOfFrame || frame <= pending.armedFrame || now < pending.due) return true;
    return Resume(pending);
  });
  // Runs second, so a step resumed above that asks for EndOfFrames(1) is resumed again here, in
  // the same frame.
  _pending.ForEach([](Pending& pending) {
    // A count of 2 drops to 1 and waits, then to 0 and resumes; a count of 0 resumes at the first
    // point, like 1.
    if (!pending.endOfFrame || --pending.framesLeft > 0) return true;
    return Resume(pending);
  });
}

void FrameScheduler::Arm(Pending& pending, const Wait& wait) {
  pending.endOfFrame = wait.endOfFrame;
  pending.framesLeft = wait.frames;
  pending.due = Time::NowMicros() + wait.micros;
  pending.armedFrame = Time::frameCount();
}

bool FrameScheduler::Resume(Pending& pending) {
  std::optional<Wait> next;
  try {
    next = pending.step();
  } catch (const std::exception& failure) {
    Platform::Log::Error("RoutineUtils", "a delayed call failed and was stopped: ", failure.what());
    return false;
  } catch (...) {
    Platform::Log::Error("RoutineUtils", "a delayed call failed and was stopped");
    return false;
  }
  if (!next) return false;
  Arm(pending, *next);
  return true;
}

}  // namespace ClientFramework
