#pragma once
// Components are attached to a scene object by type; a Behaviour is a
// component with the frame-loop lifecycle:
//   Awake      once, when its object is first active in the hierarchy
//   OnEnable   each time it becomes enabled and active in the hierarchy
//   Start      once, before the first Update it gets (the frame after it is
//              enabled when that happens during a frame's updates)
//   Update / LateUpdate   every frame while enabled and active
//   OnDisable  each time it stops being enabled and active, and before
//              OnDestroy
//   OnDestroy  once, at the end of the frame Destroy was called in, if it
//              was ever awake
//   OnApplicationPause / OnApplicationFocus   broadcast to enabled ones

#include <memory>

#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace Platform {

class SceneObject;
class RectTransform;
class Scene;
class Behaviour;

class Component : public Object {
 public:
  // Valid once attached (always, for components made with AddComponent).
  SceneObject& sceneObject() const { return *_object; }
  bool IsAttached() const { return _object != nullptr; }
  RectTransform& transform() const;
  // True once Destroy was called for it or its object; it goes at the end of the frame.
  bool IsDestroying() const;

  template <typename T>
  T* GetComponent() const;

  // True when the event system may hit this component's object (images,
  // texts with raycastTarget set).
  virtual bool RaycastTarget() const { return false; }
  // True when raycasts must not reach this object nor anything below it (a
  // canvas group that does not block raycasts).
  virtual bool BlocksRaycastsBelow() const { return false; }
  // True when points outside this object's rectangle cannot hit anything
  // below it (a scroll view's mask).
  virtual bool ClipsRaycasts() const { return false; }

  // A copy of this component for Instantiate, not yet attached to any object,
  // or null when this type does not clone itself (then the scene's cloner
  // hook, which knows behaviours registered by type name, is asked).
  // Implement it with the copy constructor: `return
  // std::make_unique<MyComponent>(*this);` — a copy is a new object with its
  // own id, attached nowhere and not awake. Refs in the copy keep naming
  // the original's targets.
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }

  // This component as a behaviour, or null. The scene asks every component
  // of an object whose activeness changes, so the answer is one virtual
  // call rather than a search of the class hierarchy.
  virtual Behaviour* AsBehaviour() { return nullptr; }

 protected:
  Component() = default;
  Component(const Component& other) : Object(other) {}
  Component& operator=(const Component&) = delete;

 private:
  friend class SceneObject;
  friend class Scene;
  SceneObject* _object = nullptr;
  bool _destroying = false;
};

class Behaviour : public Component {
 public:
  bool enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return _live; }

  // Routines owned by this behaviour stop when it is destroyed or its
  // object leaves the active hierarchy (disabling it alone does not stop them).
  // Refused with a warning while its object is inactive.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle) { handle.Stop(); }
  void StopAllRoutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}

  Behaviour* AsBehaviour() final { return this; }

 protected:
  Behaviour() = default;
  // A copy keeps `enabled` and starts its own lifecycle from the beginning.
  Behaviour(const Behaviour& other)
      : Component(other),
        _enabled(other._enabled),
        _callsUpdate(other._callsUpdate),
        _callsLateUpdate(other._callsLateUpdate) {}

 private:
  friend class Scene;
  friend class SceneObject;
  bool _enabled = true;
  // Whether the frame loop calls Update and LateUpdate: false when the
  // type is known (SceneObject::AddComponent<T>) not to override them, so
  // the many behaviours without per-frame work cost the frame nothing.
  bool _callsUpdate = true;
  bool _callsLateUpdate = true;
  bool _awake = false;
  bool _live = false;           // OnEnable called and OnDisable not yet
  bool _started = false;
  bool _awaitingStart = false;  // in the scene's start list
  // Where it is in the scene's live, updating and late-updating lists; -1 outside.
  int _liveSlot = -1;
  int _updateSlot = -1;
  int _lateUpdateSlot = -1;
};

}  // namespace Platform

#include "platform/core/scene_object.h"

namespace Platform {

template <typename T>
T* Component::GetComponent() const {
  return _object->GetComponent<T>();
}

}  // namespace Platform
