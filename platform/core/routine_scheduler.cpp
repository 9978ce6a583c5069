/*
 * Steps each started routine by resuming the leaf frame that its outermost promise records. A
 * routine stays in _starting during its first run and joins _routines if it suspends on a wait.
 * Stop finishes an idle routine at once but only flags a running one, which Resume finishes
 * afterwards. Finish leaves a null in the list, so indexes hold during RunFrame, and Compact
 * closes the gaps at the end.
 */
#include "platform/core/routine_scheduler.h"

#include <algorithm>

namespace Platform {

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Routine routine, Object* owner) {
  const Routine::Handle body = routine.Release();
  if (!body) return {};
  RoutinePromise& promise = body.promise();
  promise._scheduler = this;
  promise._leaf = body;
  if (owner != nullptr) {
    promise._owner = owner->id();
    ++owner->_ownedRoutines;
  }
  // Made before Resume, which may destroy the promise; the weak handle then reads as empty.
  const RoutineHandle handle(&promise);
  _starting.push_back(&promise);
  Resume(promise);
  return handle;
}

void RoutineScheduler::Resume(RoutinePromise& routine) {
  // A suspending FrameWait sets this again, so null after resume() means the body has ended.
  routine._wait = nullptr;
  routine._running = true;
  routine._leaf.resume();
  routine._running = false;
  if (routine._slot < 0) {
    // The first run is over: from now on the frame loop resumes it.
    _starting.erase(std::find(_starting.begin(), _starting.end(), &routine));
    if (!routine._stopRequested && !routine._failed && routine._wait != nullptr) {
      routine._slot = static_cast<int>(_routines.size());
      _routines.push_back(&routine);
      return;
    }
  }
  if (routine._stopRequested || routine._failed || routine._wait == nullptr) Finish(routine);
}

void RoutineScheduler::Stop(RoutineHandle& handle) { handle.Stop(); }

void RoutineScheduler::Stop(RoutinePromise& routine) {
  if (routine._running) {
    routine._stopRequested = true;  // it is on the stack; Resume finishes it when it suspends
    return;
  }
  Finish(routine);
}

void RoutineScheduler::StopOwnedBy(Object& owner) {
  // Owners without routines skip the search of both lists.
  if (owner._ownedRoutines == 0) return;
  const ObjectId id = owner.id();
  for (RoutinePromise* routine : _starting)
    if (routine->_owner == id) routine->_stopRequested = true;
  for (RoutinePromise* routine : _routines)
    if (routine != nullptr && routine->_owner == id) Stop(*routine);
}

void RoutineScheduler::StopAll() {
  for (RoutinePromise* routine : _starting) routine->_stopRequested = true;
  for (RoutinePromise* routine : _routines)
    if (routine != nullptr) Stop(*routine);
}

void RoutineScheduler::Finish(RoutinePromise& routine) {
  if (routine._slot >= 0) {
    _routines[static_cast<std::size_t>(routine._slot)] = nullptr;
    routine._slot = -1;
    ++_holes;
  }
  if (routine._owner) {
    // The owner may be gone already, so it is looked up by id.
    if (Object* owner = Object::Find(routine._owner)) --owner->_ownedRoutines;
  }
  // Innermost first: a callee's locals may refer to its caller's.
  Routine::Handle frame = routine._leaf;
  while (frame) {
    // The promise lives inside the frame, so the caller is read before destroy().
    const Routine::Handle caller = frame.promise()._continuation;
    frame.destroy();
    frame = caller;
  }
}

void RoutineScheduler::RunFrame() {
  const std::int64_t frame = Time::frameCount();
  const std::size_t count = _routines.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutinePromise* routine = _routines[i];
    if (routine == nullptr) continue;
    FrameWait* wait = routine->_wait;
    // A listed routine at rest has a wait, as Resume finishes those without one. The frame test
    // holds back a wait begun earlier in this same frame.
    if (frame > wait->_sinceFrame && wait->_ready(*wait)) Resume(*routine);
  }
  Compact();
}

void RoutineScheduler::Compact() {
  if (_holes == 0) return;
  std::size_t kept = 0;
  for (RoutinePromise* routine : _routines) {
    if (routine == nullptr) continue;
    routine->_slot = static_cast<int>(kept);
    _routines[kept++] = routine;
  }
  _routines.resize(kept);
  _holes = 0;
}

}  // namespace Platform
