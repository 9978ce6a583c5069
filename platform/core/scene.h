#pragma once
// The scene tree of one engine and the lifecycle of its behaviours.
//
// The scene's root stands for the canvas: it covers the screen, and its scale
// is the canvas scaler's factor (design units to pixels), which platform/ui
// sets. Objects made without a parent are the root's children; their
// `parent()` reads null.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/scene_object.h"

namespace Platform {

class RoutineScheduler;

class Scene {
 public:
  // Makes a copy of a component whose type does not clone itself; null when
  // it cannot either (the component is then left out of the copy).
  using ComponentCloner = std::function<std::unique_ptr<Component>(const Component&)>;

  explicit Scene(RoutineScheduler& routines);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  // Destroys every object (with OnDisable and OnDestroy).
  ~Scene();

  SceneObject& root() { return *_root; }
  const SceneObject& root() const { return *_root; }

  // The surface in pixels and the design-to-pixel factor; the root spans the
  // whole surface, so its size in design units is pixels / scale.
  void SetScreenSize(Vector2 pixels);
  Vector2 screenSize() const { return _screenSize; }
  void SetRootScale(float scale);
  float rootScale() const { return _rootScale; }
  // Screen pixels (top left, y down) to world (bottom left, y up) and back.
  Vector2 ScreenToWorld(Vector2 screen) const { return {screen.x, _screenSize.y - screen.y}; }
  Vector2 WorldToScreen(Vector2 world) const { return {world.x, _screenSize.y - world.y}; }

  // "A/B/C" from the top of the scene, inactive objects included.
  SceneObject* Find(std::string_view path) const;

  void SetComponentCloner(ComponentCloner cloner) { _cloner = std::move(cloner); }
  const ComponentCloner& componentCloner() const { return _cloner; }

  // What Destroy() does: marks the object and everything below it, then
  // queues it for the end of the frame.
  void QueueDestroy(SceneObject& object);
  void QueueDestroy(Component& component);

  // Every object goes now, with OnDisable and OnDestroy (the app closing).
  void DestroyAll();

  // Frame phases; the engine calls these.
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void ProcessDestroys();
  void BroadcastPause(bool paused);
  void BroadcastFocus(bool focused);

 private:
  friend class SceneObject;
  friend class Behaviour;
  friend SceneObject& Instantiate(const SceneObject&, SceneObject*, bool);

  SceneObject& MakeObject(std::string name, SceneObject& parent);
  void OnAttached(Component& component);
  void RefreshActive(SceneObject& object);
  void Wake(Behaviour& behaviour);
  void Enable(Behaviour& behaviour);
  void Disable(Behaviour& behaviour);
  void RefreshBehaviour(Behaviour& behaviour);
  void StopRoutinesOf(SceneObject& object);
  void MarkDestroying(SceneObject& object);
  void DestroyNow(SceneObject& object);
  void DestroyNow(Component& component);
  void CallOnDestroy(SceneObject& object);
  void Forget(Behaviour& behaviour);
  // Copies components and children of `from` onto `to` (which is inactive).
  void CopyTree(const SceneObject& from, SceneObject& to);
  void CompactLive();

  RoutineScheduler& _routines;
  std::unique_ptr<SceneObject> _root;
  Vector2 _screenSize{1242.0f, 2208.0f};
  float _rootScale = 1.0f;
  ComponentCloner _cloner;

  // Behaviours in the order they were enabled; null where one was disabled
  // since. Between phases a list is compacted once it is half holes, so a
  // card switched off every move does not cost a pass over all of them.
  struct BehaviourList {
    explicit BehaviourList(int Behaviour::*slotMember) : slot(slotMember) {}
    std::vector<Behaviour*> items;
    std::size_t holes = 0;
    // Where a behaviour keeps its index in this list.
    int Behaviour::*slot;
  };
  void AddTo(BehaviourList& list, Behaviour& behaviour);
  void RemoveFrom(BehaviourList& list, Behaviour& behaviour);
  // The live behaviours, and of them those the frame loop calls Update or
  // LateUpdate on (most call neither).
  BehaviourList _live{&Behaviour::_liveSlot};
  BehaviourList _updating{&Behaviour::_updateSlot};
  BehaviourList _lateUpdating{&Behaviour::_lateUpdateSlot};
  std::vector<Behaviour*> _starting;
  std::vector<ObjectId> _destroyQueue;
};

// Asks a behaviour whether it is alive on an active object; used to refuse
// routines for inactive owners.
bool IsActiveOwner(const Object& owner);

}  // namespace Platform
