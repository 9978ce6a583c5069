#pragma once
// Routines: C++20 coroutines stepped by the frame loop.
//
//   Routine Blink(Ref<SceneObject> target) {
//     while (target) {
//       target->SetActive(!target->activeSelf());
//       co_await WaitSeconds(0.5);
//     }
//   }
//   RoutineHandle h = StartRoutine(ownerBehaviour, Blink(card));
//
// A started routine runs at once up to its first suspension; after that only
// the frame loop resumes it, in its routine phase. Every wait suspends until
// at least the next frame. `co_await` of another Routine runs that routine in
// place: when it finishes without suspending the caller continues in the same
// frame. Stopping a routine (by handle, or by stopping, deactivating or
// destroying its owner) destroys its frames, innermost first, and runs no more
// of its code.
//
// g++ 12 has weak spots here, so:
//  - write routines as free functions or member functions; never a lambda
//    with captures that is itself a coroutine (the captures die with the
//    closure, before the frame);
//  - the awaitables below are trivially destructible, and `co_await Child()`
//    moves the child's frame out of the Routine temporary at once, so a
//    temporary destroyed at the wrong time or twice inside a co_await
//    expression costs nothing. Keep your own awaitables that way, or bind
//    them to a local before `co_await`.

#include <coroutine>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "platform/core/object.h"
#include "platform/core/time.h"

namespace Platform {

class RoutinePromise;
class RoutineScheduler;
class FrameWait;

// The return type of every routine body. Owns the body until it is started
// or awaited; a Routine dropped unstarted never runs.
class [[nodiscard]] Routine {
 public:
  using promise_type = RoutinePromise;
  using Handle = std::coroutine_handle<RoutinePromise>;

  explicit Routine(Handle handle) : _handle(handle) {}
  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Hands the body over (to the scheduler or an awaiting routine).
  Handle Release() { return std::exchange(_handle, {}); }

 private:
  Handle _handle;
};

// The promise of one routine frame. The outermost frame of a started routine
// also holds the routine's scheduling state; a RoutineHandle names it.
class RoutinePromise final : public Object {
 public:
  Routine get_return_object() { return Routine(Routine::Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  auto final_suspend() noexcept {
    struct FinalAwaiter {
      bool await_ready() const noexcept { return false; }
      std::coroutine_handle<> await_suspend(Routine::Handle finished) noexcept {
        return finished.promise().OnFinished(finished);
      }
      void await_resume() const noexcept {}
    };
    return FinalAwaiter{};
  }
  void return_void() {}
  void unhandled_exception();

 private:
  friend class RoutineScheduler;
  friend class RoutineHandle;
  friend class FrameWait;
  friend struct RoutineAwaiter;

  std::coroutine_handle<> OnFinished(Routine::Handle finished);

  RoutinePromise* _top = this;    // the started routine this frame runs in
  Routine::Handle _continuation;  // the awaiting caller; null on the outermost frame
  // Used on the outermost frame only.
  Routine::Handle _leaf;        // the innermost frame: the one to resume
  FrameWait* _wait = nullptr;   // what the leaf waits for (it lives in the leaf's frame)
  RoutineScheduler* _scheduler = nullptr;
  ObjectId _owner;
  int _slot = -1;               // index in the scheduler's list; -1 while not listed
  bool _running = false;
  bool _stopRequested = false;
  bool _failed = false;
};

// The base of every "poll me once a frame" awaitable; derive through
// PollWait<Derived> below. Kept free of virtual functions so awaitables stay
// trivially destructible (see the note on g++ 12 at the top).
class FrameWait {
 public:
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle waiting) noexcept;
  void await_resume() const noexcept {}

 protected:
  using ReadyCall = bool (*)(FrameWait&);
  using BeginCall = void (*)(FrameWait&);
  FrameWait(ReadyCall ready, BeginCall begin) : _ready(ready), _begin(begin) {}

 private:
  friend class RoutineScheduler;
  ReadyCall _ready;
  BeginCall _begin;
  std::int64_t _sinceFrame = 0;
};

// Subsystems (HTTP requests, downloads) make their own awaitables with it:
//   class RequestWait : public PollWait<RequestWait> {
//    public:
//     bool Ready() { return _request->done(); }
//   };
// Ready() is first asked on the frame after the suspension, then once a
// frame; Begin(), when defined, runs as the routine suspends, so a wait is
// measured from the co_await and not from construction.
template <typename Derived>
class PollWait : public FrameWait {
 protected:
  PollWait() : FrameWait(&CallReady, &CallBegin) {}
  void Begin() {}

 private:
  static bool CallReady(FrameWait& wait) { return static_cast<Derived&>(wait).Ready(); }
  static void CallBegin(FrameWait& wait) { static_cast<Derived&>(wait).Begin(); }
};

// Resumes on the next frame.
class NextFrame final : public PollWait<NextFrame> {
 public:
  bool Ready() { return true; }
};

// Seconds are rounded to the nearest microsecond (0.1f waits 100000 us). The
// wait begun at time t resumes on the first frame whose time is >= t + S.
class WaitSeconds final : public PollWait<WaitSeconds> {
 public:
  explicit WaitSeconds(double seconds) : _micros(RoundedMicros(seconds)) {}
  bool Ready() { return Time::NowMicros() >= _due; }
  void Begin() { _due = Time::NowMicros() + _micros; }
  static Micros RoundedMicros(double seconds);

 private:
  Micros _micros;
  Micros _due = 0;
};

// As WaitSeconds, on unscaled time (runs while timeScale is 0).
class WaitSecondsRealtime final : public PollWait<WaitSecondsRealtime> {
 public:
  explicit WaitSecondsRealtime(double seconds) : _micros(WaitSeconds::RoundedMicros(seconds)) {}
  bool Ready() { return Time::UnscaledNowMicros() >= _due; }
  void Begin() { _due = Time::UnscaledNowMicros() + _micros; }

 private:
  Micros _micros;
  Micros _due = 0;
};

// Resumes on the first frame (after this one) on which the predicate holds.
template <typename Predicate>
class WaitUntil final : public PollWait<WaitUntil<Predicate>> {
 public:
  explicit WaitUntil(Predicate predicate) : _predicate(std::move(predicate)) {}
  bool Ready() { return static_cast<bool>(_predicate()); }

 private:
  Predicate _predicate;
};

static_assert(std::is_trivially_destructible_v<NextFrame> && std::is_trivially_destructible_v<WaitSeconds> &&
              std::is_trivially_destructible_v<WaitSecondsRealtime>);

// A weak name for a started routine: empty once it has finished or stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  bool IsRunning() const { return static_cast<bool>(_routine); }
  explicit operator bool() const { return IsRunning(); }
  // Stops the routine if it still runs; a handle that is empty does nothing.
  void Stop();

 private:
  friend class RoutineScheduler;
  explicit RoutineHandle(RoutinePromise* routine) : _routine(routine) {}
  Ref<RoutinePromise> _routine;
};

// `co_await Child()`: runs the child in place.
struct RoutineAwaiter {
  Routine::Handle child;

  bool await_ready() const noexcept { return !child; }
  std::coroutine_handle<> await_suspend(Routine::Handle caller) noexcept;
  // Destroys the finished child's frame.
  void await_resume() noexcept;
};

inline RoutineAwaiter operator co_await(Routine&& routine) noexcept { return RoutineAwaiter{routine.Release()}; }
static_assert(std::is_trivially_destructible_v<RoutineAwaiter>);

}  // namespace Platform
