/*
 * Drives the life cycle of a tree of objects and their behaviours, from waking to destruction. A
 * change of active state runs down the tree through RefreshActive to RefreshBehaviour, which
 * compares the state a behaviour should have with its flags and makes only the callbacks that are
 * due. Live behaviours sit in lists where a removed entry becomes null, so callbacks can disable
 * one another during a loop. Destroy calls only queue; ProcessDestroys later shuts each target
 * down and frees it. Instantiate builds its copy inactive and switches it on last.
 */
#include "platform/core/scene.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/routine_scheduler.h"

namespace Platform {


Scene::Scene(RoutineScheduler& routines) : _routines(routines), _root(new SceneObject(*this, "")) {
  // RefreshActive reads the parent's flag, so with this left false nothing made under the root
  // could become active.
  _root->_activeInHierarchy = true;
  SetScreenSize(_screenSize);
}

Scene::~Scene() { DestroyAll(); }

void Scene::DestroyAll() {
  // Top-level objects go in reverse drawing order, as a closing app tears down.
  while (_root->childCount() > 0) {
    SceneObject& last = _root->GetChild(_root->childCount() - 1);
    // Marked first, so a Destroy call from a callback inside this subtree returns early instead of
    // queueing.
    MarkDestroying(last);
    DestroyNow(last);
  }
  for (int i = static_cast<int>(_root->_components.size()) - 1; i >= 0; --i)
    DestroyNow(*_root->_components[static_cast<std::size_t>(i)]);
  _destroyQueue.clear();
}

// The root covers the screen whatever its scale: 1920 x 1080 pixels at scale 2 give a size of 960
// x 540, scaled by 2 about a pivot at (960, 540). Top-level objects therefore lay themselves out
// in 960 x 540 units.
void Scene::SetScreenSize(Vector2 pixels) {
  _screenSize = pixels;
  RectTransform& t = _root->transform();
  t.SetPivot({0.5f, 0.5f});
  t.SetAnchoredPosition(pixels * 0.5f);
  t.SetSizeDelta(pixels / _rootScale);
  t.SetLocalScale({_rootScale, _rootScale, 1.0f});
}

void Scene::SetRootScale(float scale) {
  // Zero, negative and NaN scales fall back to 1, as SetScreenSize divides by this value.
  _rootScale = scale > 0.0f ? scale : 1.0f;
  SetScreenSize(_screenSize);
}

SceneObject* Scene::Find(std::string_view path) const { return _root->Find(path); }

SceneObject& Scene::MakeObject(std::string name, SceneObject& parent) {
  // The list holds plain pointers, so the unique_ptr keeps the object from leaking if push_back
  // throws.
  auto made = std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name)));
  SceneObject& object = *made;
  object._parent = &parent;
  parent._children.push_back(made.get());
  made.release();
  RefreshActive(object);
  return object;
}

void Scene::OnAttached(Component& component) {
  if (Behaviour* behaviour = component.AsBehaviour()) RefreshBehaviour(*behaviour);
}

void Scene::RefreshActive(SceneObject& object) {
  const bool parentActive = object._parent == nullptr || object._parent->_activeInHierarchy;
  const bool active = object._activeSelf && parentActive && !object._removing;
  // Nothing below can change when this state does not, so the walk stops here.
  if (active == object._activeInHierarchy) return;
  object._activeInHierarchy = active;
  // Indexes, not iterators: callbacks may add components or children.
  for (std::size_t i = 0; i < object._components.size(); ++i) {
    if (Behaviour* behaviour = object._components[i]->AsBehaviour()) RefreshBehaviour(*behaviour);
  }
  // Reads the field again and not the local value, because a callback may have switched the object
  // back on meanwhile.
  if (!object._activeInHierarchy) StopRoutinesOf(object);
  for (std::size_t i = 0; i < object._children.size(); ++i) RefreshActive(*object._children[i]);
  // A callback above may have moved a child out and shifted the rest past
  // the index; a second look is cheap (settled children return at once).
  for (std::size_t i = 0; i < object._children.size(); ++i) RefreshActive(*object._children[i]);
}

void Scene::RefreshBehaviour(Behaviour& behaviour) {
  SceneObject& object = *behaviour._object;
  // Waking depends on the object alone, so a disabled behaviour on an active object still gets
  // Awake. It comes before shouldLive is worked out, since Awake may change the enabled flag or
  // the object's state.
  if (object._activeInHierarchy && !behaviour._awake) Wake(behaviour);
  const bool shouldLive = behaviour._enabled && object._activeInHierarchy;
  if (shouldLive && !behaviour._live)
    Enable(behaviour);
  else if (!shouldLive && behaviour._live)
    Disable(behaviour);
}

void Scene::Wake(Behaviour& behaviour) {
  // Set before the call, so a refresh triggered from inside Awake does not wake it twice.
  behaviour._awake = true;
  behaviour.Awake();
}

void Scene::Enable(Behaviour& behaviour) {
  // The flag and the lists are settled before OnEnable, so a behaviour that disables itself in
  // there is taken off properly by Disable.
  behaviour._live = true;
  AddTo(_live, behaviour);
  if (behaviour._callsUpdate) AddTo(_updating, behaviour);
  if (behaviour._callsLateUpdate) AddTo(_lateUpdating, behaviour);
  // Switching off and on again before RunStarts must not queue a second entry.
  if (!behaviour._started && !behaviour._awaitingStart) {
    behaviour._awaitingStart = true;
    _starting.push_back(&behaviour);
  }
  behaviour.OnEnable();
}

void Scene::Disable(Behaviour& behaviour) {
  behaviour._live = false;
  for (BehaviourList* list : {&_live, &_updating, &_lateUpdating}) RemoveFrom(*list, behaviour);
  behaviour.OnDisable();
}

void Scene::AddTo(BehaviourList& list, Behaviour& behaviour) {
  // The list names the member that stores a behaviour's index in it, which lets RemoveFrom reach
  // the entry without a search.
  behaviour.*list.slot = static_cast<int>(list.items.size());
  list.items.push_back(&behaviour);
}

void Scene::RemoveFrom(BehaviourList& list, Behaviour& behaviour) {
  int& slot = behaviour.*list.slot;
  // Negative means not in this list, as for a behaviour without LateUpdate.
  if (slot < 0) return;
  list.items[static_cast<std::size_t>(slot)] = nullptr;
  slot = -1;
  ++list.holes;
}

void Scene::StopRoutinesOf(SceneObject& object) {
  _routines.StopOwnedBy(object);
  for (const auto& component : object._components) _routines.StopOwnedBy(*component);
}

void Scene::RunStarts() {
  // Starts may enable more behaviours; those start in this same pass.
  for (std::size_t i = 0; i < _starting.size(); ++i) {
    Behaviour* behaviour = _starting[i];
    behaviour->_awaitingStart = false;
    // One disabled since it was queued is skipped here; with _awaitingStart cleared, the next
    // Enable queues it again.
    if (behaviour->_live && !behaviour->_started) {
      behaviour->_started = true;
      behaviour->Start();
    }
  }
  _starting.clear();
  CompactLive();
}

void Scene::RunUpdates() {
  // By index, up to the count at the start: behaviours enabled meanwhile
  // are updated from the next frame on.
  const std::size_t count = _updating.items.size();
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* behaviour = _updating.items[i];
    // A behaviour enabled after this frame's RunStarts is listed but not started, and it gets no
    // Update before its Start.
    if (behaviour != nullptr && behaviour->_started) behaviour->Update();
  }
  CompactLive();
}

void Scene::RunLateUpdates() {
  const std::size_t count = _lateUpdating.items.size();
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* behaviour = _lateUpdating.items[i];
    if (behaviour != nullptr && behaviour->_started) behaviour->LateUpdate();
  }
  CompactLive();
}

void Scene::BroadcastPause(bool paused) {
  // Behaviours enabled by a callback miss this broadcast. Unlike the updates, it also reaches live
  // behaviours whose Start has not run.
  const std::size_t count = _live.items.size();
  for (std::size_t i = 0; i < count; ++i)
    if (Behaviour* behaviour = _live.items[i]) behaviour->OnApplicationPause(paused);
  CompactLive();
}

void Scene::BroadcastFocus(bool focused) {
  const std::size_t count = _live.items.size();
  for (std::size_t i = 0; i < count; ++i)
    if (Behaviour* behaviour = _live.items[i]) behaviour->OnApplicationFocus(focused);
  CompactLive();
}

void Scene::CompactLive() {
  for (BehaviourList* list : {&_live, &_updating, &_lateUpdating}) {
    // Waits until at least half the entries are holes, so the cost is spread out: with 10 entries,
    // 4 holes are left alone and 5 are closed up. The order of the rest is kept.
    if (list->holes == 0 || list->holes * 2 < list->items.size()) continue;
    std::size_t kept = 0;
    for (Behaviour* behaviour : list->items) {
      if (behaviour == nullptr) continue;
      behaviour->*list->slot = static_cast<int>(kept);
      list->items[kept++] = behaviour;
    }
    list->items.resize(kept);
    list->holes = 0;
  }
}

void Scene::QueueDestroy(SceneObject& object) {
  if (object._destroying) return;
  if (object._parent == nullptr) {
    Log::Error("Scene", "the scene's root cannot be destroyed");
    return;
  }
  MarkDestroying(object);
  // An id and not a pointer, because the object may be freed with an ancestor before its turn
  // comes; ProcessDestroys then finds null and moves on.
  _destroyQueue.push_back(object.id());
}

void Scene::QueueDestroy(Component& component) {
  if (component._destroying) return;
  component._destroying = true;
  _destroyQueue.push_back(component.id());
}

// Marking the whole subtree keeps a later Destroy of something inside it from being queued as
// well.
void Scene::MarkDestroying(SceneObject& object) {
  object._destroying = true;
  for (const auto& component : object._components) component->_destroying = true;
  for (const auto& child : object._children) MarkDestroying(*child);
}

void Scene::ProcessDestroys() {
  // OnDestroy may destroy more; those go in this same pass.
  for (std::size_t i = 0; i < _destroyQueue.size(); ++i) {
    Object* target = Object::Find(_destroyQueue[i]);
    if (target == nullptr) continue;
    if (auto* object = dynamic_cast<SceneObject*>(target))
      DestroyNow(*object);
    else if (auto* component = dynamic_cast<Component*>(target))
      DestroyNow(*component);
  }
  _destroyQueue.clear();
  CompactLive();
}

// An object's behaviours hear of it before those of its children, while the whole subtree still
// exists. One that never woke gets no OnDestroy.
void Scene::CallOnDestroy(SceneObject& object) {
  for (std::size_t i = 0; i < object._components.size(); ++i) {
    if (Behaviour* behaviour = object._components[i]->AsBehaviour()) {
      // Takes the pointer out of _starting, where RunStarts would otherwise follow it after the
      // behaviour is freed.
      Forget(*behaviour);
      if (behaviour->_awake) behaviour->OnDestroy();
    }
  }
  for (std::size_t i = 0; i < object._children.size(); ++i) CallOnDestroy(*object._children[i]);
}

void Scene::Forget(Behaviour& behaviour) {
  if (!behaviour._awaitingStart) return;
  behaviour._awaitingStart = false;
  _starting.erase(std::find(_starting.begin(), _starting.end(), &behaviour));
}

void Scene::DestroyNow(SceneObject& object) {
  if (object._removing) return;
  // This makes RefreshActive work out the object as inactive whatever its own flag says, and turns
  // a nested call away.
  object._removing = true;
  RefreshActive(object);  // OnDisable below, routines stopped
  CallOnDestroy(object);
  // Stopped a second time because OnDestroy may have started new routines.
  StopRoutinesOf(object);
  if (object._parent == nullptr) return;  // the root goes with the scene
  auto& siblings = object._parent->_children;
  siblings.erase(std::find(siblings.begin(), siblings.end(), &object));
  delete &object;
}

void Scene::DestroyNow(Component& component) {
  SceneObject& object = *component._object;
  if (Behaviour* behaviour = component.AsBehaviour()) {
    // With the flag off, RefreshBehaviour disables a live behaviour, so OnDisable comes before
    // OnDestroy.
    behaviour->_enabled = false;
    RefreshBehaviour(*behaviour);
    Forget(*behaviour);
    if (behaviour->_awake) behaviour->OnDestroy();
  }
  _routines.StopOwnedBy(component);
  auto& components = object._components;
  const auto it = std::find_if(components.begin(), components.end(),
                               [&component](const auto& c) { return c.get() == &component; });
  // Moved out before the erase, so the component is destroyed at the end of the function, when the
  // list is already in order.
  std::unique_ptr<Component> doomed = std::move(*it);
  components.erase(it);
}

void Destroy(SceneObject* object) {
  if (object != nullptr) object->scene().QueueDestroy(*object);
}

void Destroy(Component* component) {
  if (component != nullptr) component->sceneObject().scene().QueueDestroy(*component);
}

void Scene::CopyTree(const SceneObject& from, SceneObject& to) {
  for (const auto& component : from._components) {
    std::unique_ptr<Component> copy = component->Clone();
    // The scene's cloner is asked only when Clone gives nothing; a component that neither can copy
    // is left out.
    if (copy == nullptr && _cloner) copy = _cloner(*component);
    if (copy != nullptr) to.Attach(std::move(copy));
  }
  for (const SceneObject* child : from._children) {
    SceneObject& made = MakeObject(child->_name, to);
    // Set directly, without a refresh: the copy's top is still inactive, and Instantiate's last
    // SetActive brings the tree up to date.
    made._activeSelf = child->_activeSelf;
    made._transform.CopyValuesFrom(child->_transform);
    CopyTree(*child, made);
  }
}

bool IsActiveOwner(const Object& owner) {
  // SceneObject is final: a type check instead of a search of the hierarchy.
  if (typeid(owner) == typeid(SceneObject)) return static_cast<const SceneObject&>(owner).activeInHierarchy();
  if (const auto* component = dynamic_cast<const Component*>(&owner))
    return component->IsAttached() && component->sceneObject().activeInHierarchy();
  // An owner that is neither an object nor a component has no active state, so it counts as
  // active.
  return true;
}

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent, bool worldPositionStays) {
  Scene& scene = original.scene();
  SceneObject& target = parent != nullptr ? *parent : scene.root();
  // Built inactive, so no behaviour wakes before the whole copy exists.
  SceneObject& copy = scene.MakeObject(original.name(), target);
  copy.SetActive(false);
  copy.transform().CopyValuesFrom(original.transform());
  // Only the pivot's place in the world is kept; scale, angles and sizeDelta stay the copied local
  // values, so another parent can still change how the copy looks.
  if (worldPositionStays) copy.transform().SetPosition(original.transform().position());
  scene.CopyTree(original, copy);
  // The copy wakes here, complete, if the original's own flag is on and the parent is active.
  copy.SetActive(original.activeSelf());
  return copy;
}

}  // namespace Platform
