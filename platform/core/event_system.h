#pragma once
// Pointer events for scene objects, as game-engine UI delivers them.
//
// A press hit-tests the screen rectangles front to back (later siblings and
// children draw on top of earlier ones and their parents) among active
// objects that have a raycast target component, skipping subtrees that a
// component blocks and points outside a clipping ancestor. The hit object's
// nearest ancestor-or-self with a handler gets the event (all its components
// that implement the handler, if they are enabled).
//
//  - down: IPointerDownHandler; the press goes to that object, or, when none
//    handles down, to the nearest click handler;
//  - moving the pressed pointer past the drag threshold (pixels) begins a
//    drag on the nearest IDragHandler: IBeginDragHandler, then IDragHandler
//    on every move; a press held by another object gets its up at once and
//    no click;
//  - up: IPointerUpHandler on the pressed object, then IPointerClickHandler
//    when the nearest click handler under the release is the pressed object
//    (a press that a drag took over gets none; an object that handles both
//    its press and its drag gets the click when released over itself), then,
//    after a drag, IDropHandler under the pointer and IEndDragHandler;
//  - enter and exit follow the object under the pointer, for every object on
//    the path between the two hits' common ancestor and each hit.

#include <vector>

#include "platform/core/input.h"
#include "platform/core/math.h"
#include "platform/core/scene_object.h"

namespace Platform {

class Scene;

struct PointerEventData {
  int pointerId = 0;
  Vector2 position;       // screen pixels, top left, y down
  Vector2 delta;          // since the last event of this pointer
  Vector2 pressPosition;
  Vector2 worldPosition;  // `position` in world space (bottom left, y up)
  Ref<SceneObject> pointerCurrentRaycast;  // the object under the pointer
  Ref<SceneObject> pointerPress;           // who got the press (or its click handler)
  Ref<SceneObject> rawPointerPress;        // what the press hit
  Ref<SceneObject> pointerDrag;            // the drag handler found at the press
  bool pressed = false;
  bool dragging = false;
  bool eligibleForClick = false;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& event) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& event) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& event) = 0;
};
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& event) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& event) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& event) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& event) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& event) = 0;
};
class IDropHandler {
 public:
  virtual ~IDropHandler() = default;
  virtual void OnDrop(PointerEventData& event) = 0;
};

class EventSystem {
 public:
  static constexpr float kDefaultDragThreshold = 10.0f;

  explicit EventSystem(Scene& scene) : _scene(scene) {}

  // Distance in screen pixels a pressed pointer moves before a drag begins.
  void SetDragThreshold(float pixels) { _dragThreshold = pixels < 0 ? 0 : pixels; }
  float dragThreshold() const { return _dragThreshold; }

  // The front-most raycast target under a screen point, or null.
  SceneObject* Raycast(Vector2 screen) const;

  // Input calls this for pointer events at the start of a frame.
  void Handle(const InputEvent& event);

  // The state of a pointer seen so far (null before its first event).
  const PointerEventData* Pointer(int pointerId) const;

 private:
  PointerEventData& PointerFor(int pointerId);
  void Down(PointerEventData& pointer);
  void Move(PointerEventData& pointer);
  void Up(PointerEventData& pointer);
  void Hover(PointerEventData& pointer, SceneObject* hit);

  Scene& _scene;
  float _dragThreshold = kDefaultDragThreshold;
  std::vector<PointerEventData> _pointers;
  std::vector<Ref<SceneObject>> _hovered;  // per pointer, parallel to _pointers
  std::vector<SceneObject*> _oldPath;      // scratch for enter/exit, kept for its capacity
  std::vector<SceneObject*> _newPath;
};

}  // namespace Platform
