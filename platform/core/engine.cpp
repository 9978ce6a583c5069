/*
 * Drives the application frame by frame: Step takes the frame's time from the clock, then hands
 * control to input, hooks, scene, routines, tweens and renderer in a fixed order. The constructor
 * sets a process-wide pointer through which the free functions at the end find the scheduler, so
 * an Engine must exist before they are used. Hooks added during a frame wait in a second list, so
 * the list being run does not move under a running call.
 */
#include "platform/core/engine.h"

#include <algorithm>
#include <cassert>

#include "platform/core/log.h"

namespace Platform {

Engine::Engine(std::unique_ptr<FrameClock> clock) : _clock(std::move(clock)), _scene(_routines) {
  assert(_current == nullptr && "one Engine per process");
  if (_clock == nullptr) _clock = std::make_unique<VirtualClock>();
  Time::Reset();
  _current = this;
}

Engine::~Engine() {
  // The scene's OnDisable/OnDestroy calls may still reach Current().
  _scene.DestroyAll();
  // Comes after the scene, so routines started by those last callbacks are stopped too.
  _routines.StopAll();
  _current = nullptr;
}

Engine& Engine::Current() {
  assert(_current != nullptr && "no Engine exists");
  return *_current;
}

void Engine::SetClock(std::unique_ptr<FrameClock> clock) {
  // Null keeps the present clock. The constructor replaces null as well, so Step can use the clock
  // without a check.
  if (clock != nullptr) _clock = std::move(clock);
}

void Engine::Step() {
  // Must come before any hook runs: merging erases, moves and sorts hooks, which RunHooks cannot
  // bear while it walks the list by index.
  MergeAddedHooks();
  _inFrame = true;
  Time::BeginFrame(_clock->NextFrame(Time::targetFrameRate()));
  _input.ProcessFrame(_eventSystem);
  RunHooks(FramePhase::BeforeUpdate);
  _scene.RunStarts();
  _scene.RunUpdates();
  RunHooks(FramePhase::AfterUpdate);
  _routines.RunFrame();
  _tweens.RunFrame();
  _scene.RunLateUpdates();
  RunHooks(FramePhase::AfterLateUpdate);
  _scene.ProcessDestroys();
  RunHooks(FramePhase::EndOfFrame);
  if (_renderer != nullptr) _renderer->Render(_scene);
  _inFrame = false;
}

void Engine::RunFrames(int count) {
  for (int i = 0; i < count; ++i) Step();
}

void Engine::Run(std::int64_t maxFrames) {
  // The quit flag is read between frames, so a frame that requests it still finishes. Nothing
  // clears the flag, so a later Run returns at once.
  for (std::int64_t frame = 0; !_quitRequested && (maxFrames <= 0 || frame < maxFrames); ++frame) Step();
}

void Engine::SetApplicationPause(bool paused) { _scene.BroadcastPause(paused); }

void Engine::SetApplicationFocus(bool focused) { _scene.BroadcastFocus(focused); }

FrameHookId Engine::AddFrameHook(FramePhase phase, int order, std::function<void()> hook) {
  const FrameHookId id = _nextHookId++;
  _addedHooks.push_back(Hook{id, phase, order, std::move(hook)});
  if (!_inFrame) MergeAddedHooks();
  return id;
}

void Engine::RemoveFrameHook(FrameHookId id) {
  // Both lists are searched because a hook may be removed in the same frame that added it, before
  // it was merged.
  for (auto* list : {&_hooks, &_addedHooks}) {
    for (Hook& hook : *list)
      if (hook.id == id) hook.removed = true;  // swept between frames: it may be running now
  }
}

void Engine::MergeAddedHooks() {
  std::erase_if(_hooks, [](const Hook& hook) { return hook.removed; });
  if (_addedHooks.empty()) return;
  for (Hook& hook : _addedHooks)
    if (!hook.removed) _hooks.push_back(std::move(hook));
  _addedHooks.clear();
  // New hooks were appended behind the older ones, and a stable sort keeps that order among equal
  // phase and order values.
  std::stable_sort(_hooks.begin(), _hooks.end(), [](const Hook& a, const Hook& b) {
    return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
  });
}

void Engine::RunHooks(FramePhase phase) {
  // By index: a hook may add hooks (they wait in _addedHooks) or remove some.
  for (std::size_t i = 0; i < _hooks.size(); ++i) {
    // The mark is read just before the call, so a hook removed by an earlier one in this phase no
    // longer runs.
    if (_hooks[i].phase == phase && !_hooks[i].removed) _hooks[i].call();
  }
}

RoutineHandle StartRoutine(Routine routine) { return Engine::Current().routines().Start(std::move(routine)); }

RoutineHandle StartRoutine(Object& owner, Routine routine) {
  if (!IsActiveOwner(owner)) {
    Log::Warning("Routine", "not started: its owner is not active");
    return {};
  }
  // Passing the owner ties the routine to it, which is what StopAllRoutines relies on.
  return Engine::Current().routines().Start(std::move(routine), &owner);
}

void StopAllRoutines(Object& owner) { Engine::Current().routines().StopOwnedBy(owner); }

}  // namespace Platform
