#pragma once
// The hall's tick and delay utility: a per-frame list, a once-a-second list,
// delayed and repeated calls, value tweens, and the staged work after an app
// resume. One per process, reachable as Instance(); its owner calls Update()
// at the end of every frame (after the behaviours' updates) and forwards the
// platform's pause notifications.
//
// "Once a second" compares the integer frame time: from time t it fires on
// the first frames whose time reaches t + 1 s, t + 2 s, ... (at 60 fps on
// the virtual clock: frames 60, 120, ...), at most once per frame.

#include <functional>

#include "framework/callback.h"
#include "framework/distributed_event_item.h"
#include "framework/frame_scheduler.h"
#include "platform/core/time.h"

namespace ClientFramework {

// The steps of the staged resume work, the payload of OnApplicationFocus.
enum class EOnApplicationFocusEventDetails : int {
  SDK = 0,
  WebView = 1,
  LocationSystem = 2,
  ServerTime = 3,
  FsmSceneHall = 4,
  Max = 5,
};

class RoutineUtils {
 public:
  using Handle = FrameScheduler::Handle;
  static constexpr int Second = 1;

  RoutineUtils();
  ~RoutineUtils();
  RoutineUtils(const RoutineUtils&) = delete;
  RoutineUtils& operator=(const RoutineUtils&) = delete;

  static RoutineUtils* Instance();

  // Class-wide: subscribers need no instance to join or leave.
  static CallbackList<>& LoopUpdate();
  static CallbackList<>& SecondUpdate();

  // Once per frame, at its end: LoopUpdate, then the second tick when one is
  // due, then the delayed calls that are due.
  void Update();

  // true: the app went to the background (raises OnApplicationPause).
  // false: it came back; OnApplicationFocus fires with steps 0..4 on the 2nd,
  // 4th, 6th, 8th and 10th Update counted from the frame of the resume. A
  // resume while the steps are running continues them where they are.
  void OnApplicationPause(bool paused);

  // Calls `callback` at the count-th end-of-frame point (this frame's end
  // counts when called before Update); count <= 0 calls it at once.
  Handle DelayFrame(int count, std::function<void()> callback);
  // Calls `callback` once `delayTime` seconds have passed, never in the
  // frame it was asked for (not even with 0).
  Handle Delay(double delayTime, std::function<void()> callback);
  // For i = 0 .. loop-1: wait delayTime seconds, call callback(i); then onFinish.
  Handle DelayLoop(int loop, double delayTime, std::function<void(int)> callback, std::function<void()> onFinish = {});
  // As DelayLoop, but callback(0) runs at once, before this returns.
  Handle DelayLoopWithoutFirst(int loop, double delayTime, std::function<void(int)> callback,
                               std::function<void()> onFinish = {});
  // For i = 0 .. count-1: wait frameSpace end-of-frame points, call callback(i); then onFinish.
  Handle DelayFrameLoop(int count, int frameSpace, std::function<void(int)> callback,
                        std::function<void()> onFinish = {});
  // As DelayFrameLoop, but callback(0) runs at once, before this returns.
  Handle DelayFrameLoopWithoutFirst(int count, int frameSpace, std::function<void(int)> callback,
                                    std::function<void()> onFinish = {});
  Handle DelayFrameLoop(int count, int frameSpace, bool firstDelay, std::function<void(int)> callback,
                        std::function<void()> onFinish = {});

  // Tweens from start to end over `time` seconds of frame time, one step per
  // end-of-frame point: frameCall gets the value every second frame while
  // under way, then `end` on the first frame that reaches the time;
  // completeCall follows once the time is passed. time <= 0 ends on the
  // first frame.
  Handle LerpToTarget(float start, float end, float time, std::function<void(float)> frameCall,
                      std::function<void()> completeCall = {});
  Handle LerpToTarget(double start, double end, double time, std::function<void(double)> frameCall,
                      std::function<void()> completeCall = {});

  // Stops one delayed call; false when it already finished.
  bool Stop(Handle handle);
  void StopAll();

  // Seconds counted toward the next second tick.
  float secondNow() const;

  DistributedEventItem onApplicationFocusEventItem;

 private:
  template <typename T>
  Handle Lerp(T start, T end, T time, std::function<void(T)> frameCall, std::function<void()> completeCall);
  Handle Loop(int count, FrameScheduler::Wait wait, bool waitFirst, std::function<void(int)> callback,
              std::function<void()> onFinish);

  FrameScheduler _scheduler;
  Platform::Micros _nextSecondMicros;
};

}  // namespace ClientFramework
