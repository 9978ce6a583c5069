/*
 * Turns each pointer event into calls on component handlers. Handle refreshes the pointer's
 * record, then Down, Move or Up hit-tests the scene from its root, picks receivers by walking from
 * the hit towards the root, and calls them through Execute. What Down stores in the record decides
 * what Move and Up do later, until Up clears it. Hover compares the new hit with the one kept for
 * that pointer, so _hovered must match _pointers index for index.
 */
#include "platform/core/event_system.h"

#include <algorithm>

#include "platform/core/scene.h"

namespace Platform {
namespace {

// Disabled behaviours and objects outside the active hierarchy hear nothing.
bool Listens(const SceneObject& object, const Component& component) {
  if (const auto* behaviour = dynamic_cast<const Behaviour*>(&component)) return behaviour->isActiveAndEnabled();
  return object.activeInHierarchy();
}

template <typename Handler>
bool HasHandler(const SceneObject& object) {
  for (const auto& component : object.components())
    if (dynamic_cast<const Handler*>(component.get()) != nullptr && Listens(object, *component)) return true;
  return false;
}

// Every listening component of `object` that implements the handler; true when there was one.
template <typename Handler, typename Call>
bool Execute(SceneObject* object, PointerEventData& event, Call call) {
  // Callers pass a failed search or an empty reference straight in.
  if (object == nullptr) return false;
  bool handled = false;
  // By index: a handler may add components. Nothing is deleted before the end of the frame.
  for (std::size_t i = 0; i < object->components().size(); ++i) {
    Component& component = *object->components()[i];
    auto* handler = dynamic_cast<Handler*>(&component);
    // Asked right before each call, so a handler that disables a later component on the same
    // object silences it for this event.
    if (handler != nullptr && Listens(*object, component)) {
      call(*handler, event);
      handled = true;
    }
  }
  return handled;
}

// A handler that does not listen does not end the walk: HasHandler passes over it and the search
// goes on to the parent.
template <typename Handler>
SceneObject* HandlerAbove(SceneObject* object) {
  for (SceneObject* at = object; at != nullptr; at = at->parent())
    if (HasHandler<Handler>(*at)) return at;
  return nullptr;
}

SceneObject* HitIn(SceneObject& object, Vector2 screen) {
  if (!object.activeInHierarchy()) return nullptr;
  bool target = false;
  for (const auto& component : object.components()) {
    // Either return drops the whole subtree, even when an earlier component already made this
    // object a target.
    if (component->BlocksRaycastsBelow()) return nullptr;
    if (component->ClipsRaycasts() && !object.transform().ScreenRect().Contains(screen)) return nullptr;
    if (component->RaycastTarget() && Listens(object, *component)) target = true;
  }
  // Front to back: the last child draws last, on top.
  for (int i = object.childCount() - 1; i >= 0; --i)
    if (SceneObject* hit = HitIn(object.GetChild(i), screen)) return hit;
  // Reached only when no child was hit. The rectangle limits just this object, so a child sticking
  // out of a parent that does not clip can still be hit.
  return target && object.transform().ScreenRect().Contains(screen) ? &object : nullptr;
}

void PathUp(SceneObject* object, std::vector<SceneObject*>& path) {
  path.clear();
  // The object itself comes first and the root last; null leaves the path empty.
  for (SceneObject* at = object; at != nullptr; at = at->parent()) path.push_back(at);
}

}  // namespace

SceneObject* EventSystem::Raycast(Vector2 screen) const { return HitIn(_scene.root(), screen); }

const PointerEventData* EventSystem::Pointer(int pointerId) const {
  for (const PointerEventData& pointer : _pointers)
    if (pointer.pointerId == pointerId) return &pointer;
  return nullptr;
}

PointerEventData& EventSystem::PointerFor(int pointerId) {
  for (PointerEventData& pointer : _pointers)
    if (pointer.pointerId == pointerId) return pointer;
  // Growth moves the records, so a reference returned here holds only until another pointer is
  // added.
  PointerEventData& added = _pointers.emplace_back();
  added.pointerId = pointerId;
  _hovered.emplace_back();
  return added;
}

void EventSystem::Handle(const InputEvent& event) {
  PointerEventData& pointer = PointerFor(event.pointerId);
  // Must come before the position is overwritten.
  pointer.delta = event.position - pointer.position;
  pointer.position = event.position;
  pointer.worldPosition = _scene.ScreenToWorld(event.position);
  switch (event.type) {
    case InputEvent::Type::PointerDown: Down(pointer); break;
    case InputEvent::Type::PointerMove: Move(pointer); break;
    case InputEvent::Type::PointerUp: Up(pointer); break;
    default: break;
  }
}

void EventSystem::Down(PointerEventData& pointer) {
  // The new position is already stored, so the old press is released where the new one lands.
  if (pointer.pressed) Up(pointer);  // a lost release: finish the old press first
  SceneObject* hit = Raycast(pointer.position);
  pointer.pointerCurrentRaycast = hit;
  Hover(pointer, hit);
  pointer.pressed = true;
  pointer.dragging = false;
  pointer.eligibleForClick = true;
  pointer.delta = {};
  pointer.pressPosition = pointer.position;
  SceneObject* press = HandlerAbove<IPointerDownHandler>(hit);
  Execute<IPointerDownHandler>(press, pointer, [](IPointerDownHandler& h, PointerEventData& e) { h.OnPointerDown(e); });
  // Up clicks only when the click handler equals pointerPress, so an object that handles clicks
  // but not downs has to be stored here.
  if (press == nullptr) press = HandlerAbove<IPointerClickHandler>(hit);
  pointer.pointerPress = press;
  pointer.rawPointerPress = hit;
  pointer.pointerDrag = HandlerAbove<IDragHandler>(hit);
}

void EventSystem::Move(PointerEventData& pointer) {
  SceneObject* hit = Raycast(pointer.position);
  pointer.pointerCurrentRaycast = hit;
  Hover(pointer, hit);
  if (!pointer.pressed) return;
  SceneObject* drag = pointer.pointerDrag.Get();
  if (drag == nullptr) return;
  // Squares are compared to avoid a root. With a threshold of 10, a move of (6, 8) gives 36 + 64 =
  // 100 and begins the drag. The distance is measured straight from the press position, not added
  // up along the way.
  if (!pointer.dragging &&
      (pointer.position - pointer.pressPosition).SqrMagnitude() >= _dragThreshold * _dragThreshold) {
    Execute<IBeginDragHandler>(drag, pointer, [](IBeginDragHandler& h, PointerEventData& e) { h.OnBeginDrag(e); });
    pointer.dragging = true;
    SceneObject* press = pointer.pointerPress.Get();
    if (press != drag) {
      // The drag takes the press over (a list scrolled from one of its buttons).
      Execute<IPointerUpHandler>(press, pointer, [](IPointerUpHandler& h, PointerEventData& e) { h.OnPointerUp(e); });
      pointer.eligibleForClick = false;
      // With the press emptied, Up has nobody to send a second OnPointerUp to.
      pointer.pointerPress.Reset();
      pointer.rawPointerPress.Reset();
    }
  }
  // The move that begins a drag also delivers the first OnDrag. Its delta covers only the last
  // step; the whole distance needs pressPosition.
  if (pointer.dragging)
    Execute<IDragHandler>(drag, pointer, [](IDragHandler& h, PointerEventData& e) { h.OnDrag(e); });
}

void EventSystem::Up(PointerEventData& pointer) {
  if (!pointer.pressed) return;
  SceneObject* hit = Raycast(pointer.position);
  pointer.pointerCurrentRaycast = hit;
  SceneObject* press = pointer.pointerPress.Get();
  Execute<IPointerUpHandler>(press, pointer, [](IPointerUpHandler& h, PointerEventData& e) { h.OnPointerUp(e); });
  // Eligibility is read after OnPointerUp, so an up handler can still cancel the click by clearing
  // the flag.
  if (press != nullptr && pointer.eligibleForClick && HandlerAbove<IPointerClickHandler>(hit) == press)
    Execute<IPointerClickHandler>(press, pointer, [](IPointerClickHandler& h, PointerEventData& e) { h.OnPointerClick(e); });
  if (pointer.dragging) {
    Execute<IDropHandler>(HandlerAbove<IDropHandler>(hit), pointer, [](IDropHandler& h, PointerEventData& e) { h.OnDrop(e); });
    Execute<IEndDragHandler>(pointer.pointerDrag.Get(), pointer,
                             [](IEndDragHandler& h, PointerEventData& e) { h.OnEndDrag(e); });
  }
  // Cleared only now, so the handlers above can still read what was pressed and dragged.
  pointer.pressed = false;
  pointer.dragging = false;
  pointer.eligibleForClick = false;
  pointer.pointerPress.Reset();
  pointer.rawPointerPress.Reset();
  pointer.pointerDrag.Reset();
  Hover(pointer, hit);
}

void EventSystem::Hover(PointerEventData& pointer, SceneObject* hit) {
  // The index comes from the address, so `pointer` must be an element of _pointers, never a copy.
  const std::size_t index = static_cast<std::size_t>(&pointer - _pointers.data());
  SceneObject* old = _hovered[index].Get();
  if (old == hit) return;
  PathUp(old, _oldPath);
  PathUp(hit, _newPath);
  // The deepest object on both paths is where neither enter nor exit goes.
  const auto shared = [](const std::vector<SceneObject*>& path, SceneObject* object) {
    return std::find(path.begin(), path.end(), object) != path.end();
  };
  // Both loops run from the deepest object outwards and stop at the first shared one. Going from
  // root/A/B to root/C, B and then A exit, C enters, and root hears nothing.
  for (SceneObject* object : _oldPath) {
    if (shared(_newPath, object)) break;
    Execute<IPointerExitHandler>(object, pointer, [](IPointerExitHandler& h, PointerEventData& e) { h.OnPointerExit(e); });
  }
  _hovered[index] = hit;
  for (SceneObject* object : _newPath) {
    if (shared(_oldPath, object)) break;
    Execute<IPointerEnterHandler>(object, pointer,
                                  [](IPointerEnterHandler& h, PointerEventData& e) { h.OnPointerEnter(e); });
  }
}

}  // namespace Platform
