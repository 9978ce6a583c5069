/*
 * Runs per-frame and once-a-second callback lists and turns delays, loops and tweens into steps on
 * one frame scheduler. Update drives it all: it invokes the lists, then lets the scheduler run
 * what is due, so delayed work advances only while the owner keeps calling it. A scheduled step is
 * a lambda that returns its next wait to be called again, or nullopt to end. The delay and loop
 * methods return the scheduler's handle for Stop, or 0 when the work was done before they
 * returned. The two lists are shared by the process, while scheduled calls belong to the instance.
 */
#include "framework/routine_utils.h"

#include <algorithm>
#include <exception>

#include "framework/uni_event.h"
#include "platform/core/log.h"

namespace ClientFramework {
namespace {

using Platform::Time;
using Wait = FrameScheduler::Wait;

constexpr const char* kTag = "RoutineUtils";

// Returns a reference to the pointer, so the constructor and destructor can assign through it as
// well as read it.
RoutineUtils*& InstanceSlot() {
  static RoutineUtils* instance = nullptr;
  return instance;
}

// A tick list whose subscriber throws must not take the frame down.
void InvokeGuarded(CallbackList<>& list, const char* name) {
  try {
    list.Invoke();
  } catch (const std::exception& failure) {
    Platform::Log::Error(kTag, "a ", name, " callback failed: ", failure.what());
  } catch (...) {
    Platform::Log::Error(kTag, "a ", name, " callback failed");
  }
}

}  // namespace

RoutineUtils::RoutineUtils()
    : onApplicationFocusEventItem(static_cast<int>(GameEventType::OnApplicationFocus),
                                  static_cast<int>(EOnApplicationFocusEventDetails::Max), EDistributedType::Frame, 2),
      _nextSecondMicros(Time::NowMicros() + Platform::kMicrosPerSecond) {
  // The first instance keeps the slot; a second one is logged and does not become Instance().
  if (InstanceSlot() != nullptr) {
    Platform::Log::Error(kTag, "RoutineUtils instance already created.");
    return;
  }
  InstanceSlot() = this;
}

RoutineUtils::~RoutineUtils() {
  // A second instance that was not registered must leave the slot pointing to the first.
  if (InstanceSlot() == this) InstanceSlot() = nullptr;
}

RoutineUtils* RoutineUtils::Instance() { return InstanceSlot(); }

CallbackList<>& RoutineUtils::LoopUpdate() {
  static CallbackList<> list;
  return list;
}

CallbackList<>& RoutineUtils::SecondUpdate() {
  static CallbackList<> list;
  return list;
}

void RoutineUtils::Update() {
  InvokeGuarded(LoopUpdate(), "LoopUpdate");
  // The deadline moves by exactly one second, not to now plus one, so late frames cause no drift.
  // With the deadline at 2 s and a frame at 3.5 s, this frame ticks and the deadline becomes 3 s,
  // so the next frame ticks again. It moves before the callbacks run, so secondNow() already
  // counts from the new second inside them.
  if (Time::NowMicros() >= _nextSecondMicros) {
    _nextSecondMicros += Platform::kMicrosPerSecond;
    InvokeGuarded(SecondUpdate(), "SecondUpdate");
  }
  _scheduler.RunDue();
}

void RoutineUtils::OnApplicationPause(bool paused) {
  if (paused) {
    UniEvent::Run(GameEventType::OnApplicationPause);
  } else {
    onApplicationFocusEventItem.Start();
  }
}

RoutineUtils::Handle RoutineUtils::DelayFrame(int count, std::function<void()> callback) {
  if (count <= 0) {
    callback();
    return 0;
  }
  return _scheduler.Start(Wait::EndOfFrames(count), [callback = std::move(callback)]() -> std::optional<Wait> {
    callback();
    return std::nullopt;
  });
}

RoutineUtils::Handle RoutineUtils::Delay(double delayTime, std::function<void()> callback) {
  return _scheduler.Start(Wait::Seconds(delayTime), [callback = std::move(callback)]() -> std::optional<Wait> {
    callback();
    return std::nullopt;
  });
}

RoutineUtils::Handle RoutineUtils::DelayLoop(int loop, double delayTime, std::function<void(int)> callback,
                                             std::function<void()> onFinish) {
  return Loop(loop, Wait::Seconds(delayTime), true, std::move(callback), std::move(onFinish));
}

RoutineUtils::Handle RoutineUtils::DelayLoopWithoutFirst(int loop, double delayTime, std::function<void(int)> callback,
                                                         std::function<void()> onFinish) {
  return Loop(loop, Wait::Seconds(delayTime), false, std::move(callback), std::move(onFinish));
}

RoutineUtils::Handle RoutineUtils::DelayFrameLoop(int count, int frameSpace, std::function<void(int)> callback,
                                                  std::function<void()> onFinish) {
  return DelayFrameLoop(count, frameSpace, true, std::move(callback), std::move(onFinish));
}

RoutineUtils::Handle RoutineUtils::DelayFrameLoopWithoutFirst(int count, int frameSpace,
                                                              std::function<void(int)> callback,
                                                              std::function<void()> onFinish) {
  return DelayFrameLoop(count, frameSpace, false, std::move(callback), std::move(onFinish));
}

RoutineUtils::Handle RoutineUtils::DelayFrameLoop(int count, int frameSpace, bool firstDelay,
                                                  std::function<void(int)> callback, std::function<void()> onFinish) {
  if (frameSpace <= 0) {
    // No wait between calls: the whole loop runs now.
    for (int i = 0; i < count; ++i) callback(i);
    if (onFinish) onFinish();
    return 0;
  }
  return Loop(count, Wait::EndOfFrames(frameSpace), firstDelay, std::move(callback), std::move(onFinish));
}

RoutineUtils::Handle RoutineUtils::Loop(int count, Wait wait, bool waitFirst, std::function<void(int)> callback,
                                        std::function<void()> onFinish) {
  int next = 0;
  // With count 3 and no first wait, callback(0) runs here and the scheduled step makes calls 1 and
  // 2. The count test keeps an empty loop from calling back at all.
  if (!waitFirst && count > 0) callback(next++);
  if (next >= count) {
    if (onFinish) onFinish();
    return 0;
  }
  // The step owns its copy of next, and mutable lets that copy advance between calls. onFinish
  // runs right after the last callback, in the same step.
  return _scheduler.Start(
      wait, [=, callback = std::move(callback), onFinish = std::move(onFinish)]() mutable -> std::optional<Wait> {
        callback(next++);
        if (next < count) return wait;
        if (onFinish) onFinish();
        return std::nullopt;
      });
}

RoutineUtils::Handle RoutineUtils::LerpToTarget(float start, float end, float time,
                                                std::function<void(float)> frameCall,
                                                std::function<void()> completeCall) {
  return Lerp<float>(start, end, time, std::move(frameCall), std::move(completeCall));
}

RoutineUtils::Handle RoutineUtils::LerpToTarget(double start, double end, double time,
                                                std::function<void(double)> frameCall,
                                                std::function<void()> completeCall) {
  return Lerp<double>(start, end, time, std::move(frameCall), std::move(completeCall));
}

template <typename T>
RoutineUtils::Handle RoutineUtils::Lerp(T start, T end, T time, std::function<void(T)> frameCall,
                                        std::function<void()> completeCall) {
  // Progress is kept as integer microseconds, so "reached the end" is exact.
  const Platform::Micros total = time > 0 ? Platform::SecondsToMicros(static_cast<double>(time)) : 0;
  Platform::Micros elapsed = 0;
  std::int64_t frames = 0;
  bool endShown = false;
  return _scheduler.Start(
      Wait::EndOfFrames(1),
      [=, frameCall = std::move(frameCall), completeCall = std::move(completeCall)]() mutable -> std::optional<Wait> {
        elapsed += Time::DeltaMicros();
        ++frames;
        // With a time of 1 s and frames of 0.25 s, frame 2 shows the halfway value, frame 4 shows
        // end and frame 5 completes; frames 1 and 3 are odd and show nothing.
        if (elapsed < total) {
          if (frames % 2 == 0 && frameCall) {
            const T pass = std::clamp(static_cast<T>(elapsed) / static_cast<T>(total), T(0), T(1));
            frameCall(start + pass * (end - start));
          }
        } else if (!endShown) {
          endShown = true;
          if (frameCall) frameCall(end);
        }
        // Landing exactly on the time waits one more frame before completeCall; overshooting it
        // completes in the frame that shows end. The total > 0 test lets a zero-length tween
        // finish on its first frame even if the frame time did not move.
        if (elapsed < total || (elapsed == total && total > 0)) return Wait::EndOfFrames(1);
        if (completeCall) completeCall();
        return std::nullopt;
      });
}

bool RoutineUtils::Stop(Handle handle) { return _scheduler.Stop(handle); }

void RoutineUtils::StopAll() { _scheduler.StopAll(); }

float RoutineUtils::secondNow() const {
  // The current second began one second before the next deadline. With that deadline at 5 s and
  // the time at 4.25 s, the result is 0.25; it exceeds 1 while late ticks are still being caught
  // up.
  const Platform::Micros counted = Time::NowMicros() - (_nextSecondMicros - Platform::kMicrosPerSecond);
  return static_cast<float>(Platform::MicrosToSeconds(counted));
}

}  // namespace ClientFramework
