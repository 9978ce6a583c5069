#pragma once
// A scroll view: dragging moves its content inside the viewport; on release
// the content keeps its velocity and slows down (inertia), and an elastic
// view springs back when pulled past its ends. Clipping is the viewport's
// RectMask2D. The content should be a child of the viewport.

#include "platform/core/event_system.h"
#include "platform/core/object.h"
#include "platform/core/scene_object.h"
#include "platform/ui/clone.h"
#include "platform/ui/ui_event.h"

namespace Platform {

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect final : public Behaviour,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public CloneAware {
 public:
  void RemapReferences(const CloneMap& map) override {
    _content = map.Remap(_content);
    _viewport = map.Remap(_viewport);
  }
  // From the press, so the content follows the finger exactly, the drag
  // threshold included.
  void OnBeginDrag(PointerEventData& event) override { OnBeginDrag(event.pressPosition); }
  void OnDrag(PointerEventData& event) override { OnDrag(event.position); }
  void OnEndDrag(PointerEventData&) override { OnEndDrag(); }

  const Ref<SceneObject>& content() const { return _content; }
  void SetContent(Ref<SceneObject> content) { _content = content; }
  // Null: this object's own rectangle is the viewport.
  const Ref<SceneObject>& viewport() const { return _viewport; }
  void SetViewport(Ref<SceneObject> viewport) { _viewport = viewport; }

  bool horizontal() const { return _horizontal; }
  bool vertical() const { return _vertical; }
  void SetAxes(bool horizontal, bool vertical) {
    _horizontal = horizontal;
    _vertical = vertical;
  }
  MovementType movementType() const { return _movementType; }
  void SetMovementType(MovementType type) { _movementType = type; }
  // Seconds an elastic view takes to spring back (roughly).
  float elasticity() const { return _elasticity; }
  void SetElasticity(float seconds) { _elasticity = seconds; }
  bool inertia() const { return _inertia; }
  void SetInertia(bool on) { _inertia = on; }
  // The share of velocity left after one second of coasting.
  float decelerationRate() const { return _decelerationRate; }
  void SetDecelerationRate(float rate) { _decelerationRate = rate; }

  // Design units per second.
  Vector2 velocity() const { return _velocity; }
  void SetVelocity(Vector2 velocity) { _velocity = velocity; }
  void StopMovement() { _velocity = {}; }
  bool dragging() const { return _dragging; }

  // 0 at the left/bottom end, 1 at the right/top end.
  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedAxis(0, value); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedAxis(1, value); }
  UiEvent<Vector2>& onValueChanged() { return _onValueChanged; }

  // Drags in screen pixels (top left, y down), as the event system delivers them.
  void OnBeginDrag(Vector2 screen);
  void OnDrag(Vector2 screen);
  void OnEndDrag();

  void LateUpdate() override;
  void OnDisable() override;
  std::unique_ptr<Component> Clone() const override;

 private:
  struct Bounds {
    Vector2 min;
    Vector2 max;
    Vector2 size() const { return max - min; }
  };
  SceneObject& ViewportObject() const;
  Bounds ViewBounds() const;
  Bounds ContentBounds() const;
  // How far the content, moved by `delta`, lies past the view's edges.
  Vector2 CalculateOffset(Vector2 delta) const;
  Vector2 ScreenToViewport(Vector2 screen) const;
  void SetContentPosition(Vector2 position);
  void SetNormalizedAxis(int axis, float value);

  Ref<SceneObject> _content;
  Ref<SceneObject> _viewport;
  bool _horizontal = true;
  bool _vertical = true;
  MovementType _movementType = MovementType::Elastic;
  float _elasticity = 0.1f;
  bool _inertia = true;
  float _decelerationRate = 0.135f;

  Vector2 _velocity;
  bool _dragging = false;
  Vector2 _pointerStart;
  Vector2 _contentStart;
  Vector2 _previousPosition;
  UiEvent<Vector2> _onValueChanged;
};

}  // namespace Platform
