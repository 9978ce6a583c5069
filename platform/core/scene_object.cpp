/*
 * Keeps the parent and child links of the object tree in step, and hands the scene whatever may
 * change activity or concern a new component. Each such hand-over comes after the object's own
 * flag, link or list is updated, since the scene works from that state. The root is told apart by
 * its null `_parent`. A sibling index is not stored but found from the parent's list, so a reorder
 * only has to rewrite that list.
 */
#include "platform/core/scene_object.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"

namespace Platform {

SceneObject::SceneObject(Scene& scene, std::string name) : _scene(&scene), _name(std::move(name)) {}

SceneObject::~SceneObject() {
  // Children first, then components, each without callbacks: the scene has
  // already run OnDisable/OnDestroy for everything that was awake.
  for (SceneObject* child : _children) delete child;
  // These pointers now dangle, so they are dropped before the component destructors run.
  _children.clear();
  _components.clear();
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
  Scene& scene = parent != nullptr ? parent->scene() : Engine::Current().scene();
  return scene.MakeObject(std::move(name), parent != nullptr ? *parent : scene.root());
}

std::string SceneObject::Path() const {
  // Only the root stops here. Other paths end below it, since parent() hides the root, so its name
  // is not part of them.
  if (_parent == nullptr) return _name;
  const SceneObject* up = parent();
  return up == nullptr ? _name : up->Path() + "/" + _name;
}

void SceneObject::ChangeActive(bool active) {
  _activeSelf = active;
  _scene->RefreshActive(*this);
}

void SceneObject::SetParent(SceneObject* newParent, bool worldPositionStays) {
  SceneObject& target = newParent != nullptr ? *newParent : _scene->root();
  if (_parent == nullptr) {
    Log::Error("Scene", "the scene's root cannot be moved");
    return;
  }
  // Starts at the target itself, so an object cannot become its own parent either. Nothing has
  // been changed yet when a move is refused.
  for (const SceneObject* up = &target; up != nullptr; up = up->_parent) {
    if (up == this) {
      Log::Error("Scene", "cannot put '", Path(), "' below itself");
      return;
    }
  }
  if (&target.scene() != _scene) {
    Log::Error("Scene", "cannot move '", Path(), "' into another scene");
    return;
  }
  // Read before relinking, while the old ancestors still determine these values.
  const Vector3 worldPosition = _transform.position();
  const Vector3 worldScale = _transform.lossyScale();
  const Vector3 worldAngles = _transform.worldEulerAngles();

  auto& siblings = _parent->_children;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  // Goes last even when the parent stays the same.
  target._children.push_back(this);
  _parent = &target;
  _transform.Invalidate();

  if (worldPositionStays) {
    const Vector3 parentScale = target._transform.lossyScale();
    // World scale 2 below a parent of scale 4 gives local 0.5; on an axis where the parent's scale
    // is 0, the world value is taken as it is.
    const auto divide = [](float value, float by) { return by == 0.0f ? value : value / by; };
    _transform.SetLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                              divide(worldScale.z, parentScale.z)});
    _transform.SetLocalEulerAngles(worldAngles - target._transform.worldEulerAngles());
    _transform.SetPosition(worldPosition);
  }
  _scene->RefreshActive(*this);
}

int SceneObject::GetSiblingIndex() const {
  if (_parent == nullptr) return 0;
  const auto& siblings = _parent->_children;
  // Layouts mostly ask about the object they just put on top.
  if (!siblings.empty() && siblings.back() == this) return static_cast<int>(siblings.size()) - 1;
  const auto it = std::find(siblings.begin(), siblings.end(), this);
  return it == siblings.end() ? 0 : static_cast<int>(it - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  if (_parent == nullptr) return;
  auto& siblings = _parent->_children;
  const int from = GetSiblingIndex();
  const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (from == to) return;
  // A shift of the objects in between and one store: a move of one object
  // needs no general rotation.
  const auto first = siblings.begin();
  // The ranges overlap, so the copy direction matters. Moving A from 0 to 2 in A B C D first gives
  // B C C D, then the store below makes it B C A D.
  if (from < to)
    std::copy(first + from + 1, first + to + 1, first + from);
  else
    std::copy_backward(first + to, first + from, first + from + 1);
  siblings[static_cast<std::size_t>(to)] = this;
}

void SceneObject::MoveChildrenToBack(std::span<SceneObject* const> children) {
  if (children.empty()) return;
  // Already together and in order (a pile laid out before, with another
  // laid out after it): the block only changes places with what follows it.
  const auto first = std::find(_children.begin(), _children.end(), children.front());
  // The length test comes first because std::equal reads as many elements as `children` has. If
  // the front object isn't found, the distance is 0 and this fails.
  if (static_cast<std::size_t>(_children.end() - first) >= children.size() &&
      std::equal(children.begin(), children.end(), first)) {
    std::rotate(first, first + static_cast<std::ptrdiff_t>(children.size()), _children.end());
    return;
  }
  std::size_t moving = 0;
  for (SceneObject* child : children) {
    if (child == nullptr || child->_parent != this || child->_movingToBack) continue;
    // The mark makes a repeated entry count once and tells remove_if what to take out.
    child->_movingToBack = true;
    ++moving;
  }
  if (moving == 0) return;
  auto kept = std::remove_if(_children.begin(), _children.end(), [](const SceneObject* c) { return c->_movingToBack; });
  // Filled from the back: the last time an object is listed is where it stays.
  auto slot = _children.end();
  for (auto it = children.rbegin(); it != children.rend() && slot != kept; ++it) {
    SceneObject* child = *it;
    if (child == nullptr || child->_parent != this || !child->_movingToBack) continue;
    // Clearing the mark skips earlier mentions: the list a, b, a places a last, then b before it,
    // and leaves no marks behind.
    child->_movingToBack = false;
    *--slot = child;
  }
}

SceneObject* SceneObject::Find(std::string_view path) const {
  const SceneObject* at = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Empty steps are skipped, so "A//B" equals "A/B", and an empty path gives this object.
    if (step.empty()) continue;
    const SceneObject* next = nullptr;
    for (const SceneObject* child : at->_children) {
      if (child->_name == step) {
        next = child;
        break;
      }
    }
    if (next == nullptr) return nullptr;
    at = next;
  }
  return const_cast<SceneObject*>(at);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  component->_object = this;
  // Taken before the move empties the pointer; the component itself stays at the same address.
  Component& attached = *component;
  _components.push_back(std::move(component));
  _scene->OnAttached(attached);
  return attached;
}

}  // namespace Platform
