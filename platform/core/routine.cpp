/*
 * Decides which frame of a started routine runs next. The outermost promise, reached through _top,
 * records the innermost frame and the wait it sleeps on. Awaiting a child makes the child the leaf
 * and jumps into it; finishing hands the leaf back to the caller.
 */
#include "platform/core/routine.h"

#include <cmath>
#include <exception>

#include "platform/core/log.h"
#include "platform/core/routine_scheduler.h"

namespace Platform {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (_handle) _handle.destroy();
    _handle = std::exchange(other._handle, {});
  }
  return *this;
}

Routine::~Routine() {
  if (_handle) _handle.destroy();
}

void RoutinePromise::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error("Routine", "a routine threw and is stopped: ", e.what());
  } catch (...) {
    Log::Error("Routine", "a routine threw and is stopped");
  }
  _top->_failed = true;
}

std::coroutine_handle<> RoutinePromise::OnFinished(Routine::Handle) {
  // A failed frame stays the leaf, so the scheduler destroys it with its callers.
  if (_continuation && !_top->_failed) {
    _top->_leaf = _continuation;
    return _continuation;
  }
  // Nothing is left to continue here, so control returns to the scheduler's resume() call.
  return std::noop_coroutine();
}

void FrameWait::await_suspend(Routine::Handle waiting) noexcept {
  RoutinePromise& top = *waiting.promise()._top;
  top._wait = this;
  top._leaf = waiting;
  _sinceFrame = Time::frameCount();
  _begin(*this);
}

Micros WaitSeconds::RoundedMicros(double seconds) {
  // The negated test also sends NaN to 0, along with zero and negative times.
  if (!(seconds > 0.0)) return 0;
  return static_cast<Micros>(std::llround(seconds * static_cast<double>(kMicrosPerSecond)));
}

std::coroutine_handle<> RoutineAwaiter::await_suspend(Routine::Handle caller) noexcept {
  RoutinePromise& promise = child.promise();
  promise._top = caller.promise()._top;
  promise._continuation = caller;
  promise._top->_leaf = child;
  return child;
}

// Runs as the caller continues, when the child rests at its final suspension and may be destroyed.
void RoutineAwaiter::await_resume() noexcept {
  if (child) child.destroy();
}

void RoutineHandle::Stop() {
  if (RoutinePromise* routine = _routine.Get()) routine->_scheduler->Stop(*routine);
}

}  // namespace Platform
