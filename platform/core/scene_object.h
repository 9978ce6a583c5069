#pragma once
// A node of the scene tree: a name, an active flag, a rect transform, its
// components and its children in drawing order (later siblings draw on top).
// A parent owns its children; objects are made with Create or Instantiate and
// go with Destroy, at the end of the frame. Keep Refs, not pointers, across
// frames.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/rect_transform.h"

namespace Platform {

class Component;
class Scene;

class SceneObject final : public Object {
 public:
  // A new active object, last child of `parent`, or at the top of the current
  // engine's scene when parent is null.
  static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject() override;

  const std::string& name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  Scene& scene() const { return *_scene; }
  // "A/B/C" from the top of the scene.
  std::string Path() const;

  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const { return _activeInHierarchy; }
  // Inline: layouts set it for every card they show, mostly to what it is.
  void SetActive(bool active) {
    if (_activeSelf != active) ChangeActive(active);
  }
  // True once Destroy was called for it or an ancestor.
  bool IsDestroying() const { return _destroying; }

  RectTransform& transform() { return _transform; }
  const RectTransform& transform() const { return _transform; }

  // Null for an object at the top of the scene. Inline: layouts ask it per
  // card. Only the scene's root has no parent of its own.
  SceneObject* parent() const { return _parent != nullptr && _parent->_parent != nullptr ? _parent : nullptr; }
  // worldPositionStays keeps the world position (and, for rotations about a
  // single axis, the world rotation and scale); otherwise the local values
  // are kept. Null moves it to the top of the scene. Refused (with a log
  // line) when the new parent is the object itself or below it.
  void SetParent(SceneObject* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(_children.size()); }
  SceneObject& GetChild(int index) const { return *_children[static_cast<std::size_t>(index)]; }
  int GetSiblingIndex() const;
  // Clamped to the sibling range.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  // What SetAsLastSibling on each of `children` in turn does, in one pass
  // over the children: they end up last, in that order (where one is listed
  // twice, at its last place), the others keep theirs. Objects that are not
  // children of this one are left alone.
  void MoveChildrenToBack(std::span<SceneObject* const> children);
  // A descendant by a relative path of child names ("Content/Msg"), inactive
  // ones included; null when a step is missing. The first match wins.
  SceneObject* Find(std::string_view path) const;

  // Attaches a new T. A behaviour is awoken (and enabled) at once when the
  // object is active in the hierarchy.
  template <typename T, typename... Args>
  T& AddComponent(Args&&... args);
  template <typename T>
  T* GetComponent() const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  // This object first, then its descendants depth first in drawing order.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  // This object first, then its ancestors.
  template <typename T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

 private:
  friend class Scene;
  friend class RectTransform;
  SceneObject(Scene& scene, std::string name);
  Component& Attach(std::unique_ptr<Component> component);
  void ChangeActive(bool active);

  Scene* _scene;
  SceneObject* _parent = nullptr;  // the scene's root for a top-level object
  std::string _name;
  RectTransform _transform{*this};
  std::vector<std::unique_ptr<Component>> _components;
  // Owned (deleted here or by the scene's DestroyNow); plain pointers so a
  // change of drawing order is a move of memory, not of owning handles.
  std::vector<SceneObject*> _children;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _destroying = false;
  bool _removing = false;  // being torn down at the end of the frame
  bool _movingToBack = false;  // listed in the MoveChildrenToBack running now
};

// Deferred to the end of the frame: OnDisable, then OnDestroy, for the object,
// its components and everything below it; then Refs to them read as empty.
void Destroy(SceneObject* object);
void Destroy(Component* component);

// A copy of `original` and everything below it (names, active flags,
// transforms, components that can be cloned), under `parent` (or at the top
// of the original's scene). Its behaviours wake as AddComponent's do.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr,
                         bool worldPositionStays = false);

}  // namespace Platform

#include "platform/core/component.h"

namespace Platform {

namespace Detail {
// Whether T (or a base between it and Behaviour) overrides Behaviour's
// Update or LateUpdate; an override that cannot be named from here (a
// private one) counts as one.
template <typename T>
constexpr bool OverridesUpdate() {
  if constexpr (requires { &T::Update; })
    return !std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
  else
    return true;
}
template <typename T>
constexpr bool OverridesLateUpdate() {
  if constexpr (requires { &T::LateUpdate; })
    return !std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>;
  else
    return true;
}
}  // namespace Detail

template <typename T, typename... Args>
T& SceneObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  if constexpr (std::is_base_of_v<Behaviour, T>) {
    component->_callsUpdate = Detail::OverridesUpdate<T>();
    component->_callsLateUpdate = Detail::OverridesLateUpdate<T>();
  }
  return static_cast<T&>(Attach(std::move(component)));
}

template <typename T>
T* SceneObject::GetComponent() const {
  for (const auto& component : _components)
    if (auto* match = dynamic_cast<T*>(component.get())) return match;
  return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& component : _components)
    if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
  return found;
}

template <typename T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !_activeInHierarchy) return nullptr;
  if (T* own = GetComponent<T>()) return own;
  for (const auto& child : _children)
    if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
  return nullptr;
}

template <typename T>
void SceneObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !_activeInHierarchy) return;
  for (const auto& component : _components)
    if (auto* match = dynamic_cast<T*>(component.get())) out.push_back(match);
  for (const auto& child : _children) child->GetComponentsInChildren<T>(out, includeInactive);
}

template <typename T>
T* SceneObject::GetComponentInParent() const {
  for (const SceneObject* object = this; object != nullptr; object = object->parent())
    if (T* found = object->GetComponent<T>()) return found;
  return nullptr;
}

}  // namespace Platform
