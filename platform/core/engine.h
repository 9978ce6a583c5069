#pragma once
// The frame loop: one Engine per process (tests make one per test). Code
// anywhere reaches it through Engine::Current(), which is how
// SceneObject::Create, StartRoutine and the tween factories find their lists.
//
// A frame (Step):
//   Time::BeginFrame(clock)  -> input (events, pointer handlers, key listeners)
//   -> FramePhase::BeforeUpdate hooks -> behaviour Starts and Updates
//   -> FramePhase::AfterUpdate hooks -> routines -> tweens -> LateUpdates
//   -> FramePhase::AfterLateUpdate hooks -> destroys (end of frame)
//   -> FramePhase::EndOfFrame hooks -> render.
// A steady frame allocates nothing unless the game's own code does.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/event_system.h"
#include "platform/core/input.h"
#include "platform/core/routine_scheduler.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/core/tween_manager.h"

namespace Platform {

// Draws the scene at the end of a frame; platform/sdl implements it.
class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void Render(const Scene& scene) = 0;
};

enum class FramePhase { BeforeUpdate, AfterUpdate, AfterLateUpdate, EndOfFrame };

using FrameHookId = std::uint64_t;

class Engine {
 public:
  // A virtual clock unless told otherwise. Resets Time to frame 0.
  explicit Engine(std::unique_ptr<FrameClock> clock = nullptr);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  // Destroys the scene (OnDisable/OnDestroy), then stops what is left.
  ~Engine();

  // The engine of this process; only valid while one exists.
  static Engine& Current();
  static bool Exists() { return _current != nullptr; }

  void Step();
  void RunFrames(int count);
  // Steps until a quit is requested or `maxFrames` frames ran (0: no limit).
  void Run(std::int64_t maxFrames = 0);
  void RequestQuit() { _quitRequested = true; }
  bool quitRequested() const { return _quitRequested; }

  // Broadcast to every enabled behaviour at once (the window's or the OS's news).
  void SetApplicationPause(bool paused);
  void SetApplicationFocus(bool focused);

  // Per-frame callbacks for later layers (the HTTP client's poll, the
  // singleton driver). Within a phase lower `order` runs first, equal ones in
  // the order added. Added during a frame, a hook first runs in the next.
  FrameHookId AddFrameHook(FramePhase phase, int order, std::function<void()> hook);
  void RemoveFrameHook(FrameHookId id);

  // Not owned; null draws nothing.
  void SetRenderer(Renderer* renderer) { _renderer = renderer; }
  Renderer* renderer() const { return _renderer; }
  void SetClock(std::unique_ptr<FrameClock> clock);

  Scene& scene() { return _scene; }
  RoutineScheduler& routines() { return _routines; }
  TweenManager& tweens() { return _tweens; }
  Input& input() { return _input; }
  EventSystem& eventSystem() { return _eventSystem; }

 private:
  struct Hook {
    FrameHookId id;
    FramePhase phase;
    int order;
    std::function<void()> call;
    bool removed = false;
  };
  void RunHooks(FramePhase phase);
  void MergeAddedHooks();

  static inline Engine* _current = nullptr;

  std::unique_ptr<FrameClock> _clock;
  // Declared before the scene: the scene stops routines and tweens as objects die.
  RoutineScheduler _routines;
  TweenManager _tweens;
  Scene _scene;
  Input _input;
  EventSystem _eventSystem{_scene};
  Renderer* _renderer = nullptr;
  std::vector<Hook> _hooks;       // sorted by phase, then order
  std::vector<Hook> _addedHooks;  // waiting for the next frame
  FrameHookId _nextHookId = 1;
  bool _inFrame = false;
  bool _quitRequested = false;
};

// Helpers on the current engine.
RoutineHandle StartRoutine(Routine routine);
// Refused with a warning (empty handle) when the owner is a scene object or
// behaviour that is not active.
RoutineHandle StartRoutine(Object& owner, Routine routine);
void StopAllRoutines(Object& owner);

}  // namespace Platform
