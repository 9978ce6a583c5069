/*
 * Moves a content object within a viewport by drag, glide and spring, and converts its place to
 * and from 0..1. Both rectangles are measured in the viewport's local space, and CalculateOffset
 * tells how far the content must move back to cover the view. Dragging works from the positions
 * saved when it began; LateUpdate measures the speed meanwhile, and after release glides or
 * springs back. Every move goes through SetContentPosition, which holds locked axes still and
 * tells the listeners.
 */
#include "platform/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/scene.h"
#include "platform/core/time.h"

namespace Platform {
namespace {

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far an elastic view gives when pulled `over` past its end: less and
// less the further it is pulled, never more than the view's own size.
float RubberDelta(float over, float viewSize) {
  if (viewSize <= 0) return 0;
  // With a view of 100, a pull of 100 gives about 35.5 and one of 200 about 52.4; the sign follows
  // `over`.
  return (1.0f - 1.0f / (std::abs(over) * 0.55f / viewSize + 1.0f)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target` (the usual game-engine SmoothDamp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Both tests agree when the step has passed the target; it then lands there with no speed left.
  if ((target - current > 0.0f) == (output > target)) {
    output = target;
    velocity = dt > 0 ? (output - target) / dt : 0.0f;
  }
  return output;
}

}  // namespace

SceneObject& ScrollRect::ViewportObject() const {
  SceneObject* viewport = _viewport.Get();
  return viewport != nullptr ? *viewport : sceneObject();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  const Rect r = ViewportObject().transform().rect();
  return Bounds{r.min(), r.max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  SceneObject* content = _content.Get();
  if (content == nullptr) return {};
  Vector3 corners[4];
  content->transform().GetWorldCorners(corners);
  const RectTransform& viewport = ViewportObject().transform();
  Bounds b{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
           {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
  for (const Vector3& corner : corners) {
    const Vector2 local = viewport.InverseTransformPoint(corner).xy();
    b.min = {std::min(b.min.x, local.x), std::min(b.min.y, local.y)};
    b.max = {std::max(b.max.x, local.x), std::max(b.max.y, local.y)};
  }
  // Content smaller than the view is treated as filling it, placed by its pivot.
  const Bounds view = ViewBounds();
  const Vector2 pivot = content->transform().pivot();
  for (int axis = 0; axis < 2; ++axis) {
    // View 300 and content 100 leave 200 missing: pivot 1 keeps the max edge and lowers min by
    // 200, pivot 0.5 adds 100 at both ends.
    const float missing = At(view.size(), axis) - At(b.size(), axis);
    if (missing > 0) {
      At(b.min, axis) -= missing * At(pivot, axis);
      At(b.max, axis) += missing * (1.0f - At(pivot, axis));
    }
  }
  return b;
}

// Returns the move that closes the gap left once the content has shifted by `delta`; zero means no
// gap. View 0..300 and content -100..400 with a delta of 150 leave 50 open at the min end, so the
// result is -50.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (_movementType == MovementType::Unrestricted || !_content) return offset;
  const Bounds view = ViewBounds();
  const Bounds content = ContentBounds();
  const bool axes[2] = {_horizontal, _vertical};
  for (int axis = 0; axis < 2; ++axis) {
    if (!axes[axis]) continue;
    const float min = At(content.min, axis) + At(delta, axis);
    const float max = At(content.max, axis) + At(delta, axis);
    // The small margin keeps rounding errors from counting as a gap, which would keep LateUpdate
    // busy.
    if (min > At(view.min, axis) + 0.001f) {
      At(offset, axis) = At(view.min, axis) - min;
    } else if (max < At(view.max, axis) - 0.001f) {
      At(offset, axis) = At(view.max, axis) - max;
    }
  }
  return offset;
}

Vector2 ScrollRect::ScreenToViewport(Vector2 screen) const {
  const Vector2 world = sceneObject().scene().ScreenToWorld(screen);
  return ViewportObject().transform().InverseTransformPoint(Vector3(world)).xy();
}

void ScrollRect::SetContentPosition(Vector2 position) {
  SceneObject* content = _content.Get();
  if (content == nullptr) return;
  RectTransform& t = content->transform();
  const Vector2 current = t.anchoredPosition();
  if (!_horizontal) position.x = current.x;
  if (!_vertical) position.y = current.y;
  // Locked axes have been put back by now, so listeners hear of real moves only.
  if (position == current) return;
  t.SetAnchoredPosition(position);
  _onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnBeginDrag(Vector2 screen) {
  if (!isActiveAndEnabled() || !_content) return;
  _velocity = {};
  _pointerStart = ScreenToViewport(screen);
  _contentStart = _content->transform().anchoredPosition();
  _dragging = true;
}

void ScrollRect::OnDrag(Vector2 screen) {
  if (!_dragging || !isActiveAndEnabled() || !_content) return;
  // Worked out from the start of the drag, so corrections made in earlier calls do not add up.
  Vector2 position = _contentStart + (ScreenToViewport(screen) - _pointerStart);
  const Vector2 offset = CalculateOffset(position - _content->transform().anchoredPosition());
  position += offset;
  if (_movementType == MovementType::Elastic) {
    const Bounds view = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
      // `position` is at the edge by now, and this gives part of the pull back: a view of 100
      // pulled 100 too far ends about 35.5 past the edge.
      if (At(offset, axis) != 0) At(position, axis) -= RubberDelta(At(offset, axis), At(view.size(), axis));
    }
  }
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag() { _dragging = false; }

void ScrollRect::OnDisable() {
  _dragging = false;
  _velocity = {};
}

void ScrollRect::LateUpdate() {
  SceneObject* content = _content.Get();
  if (content == nullptr) return;
  const float dt = Time::unscaledDeltaTime();
  const Vector2 offset = CalculateOffset({});
  if (!_dragging && (offset != Vector2{} || _velocity != Vector2{})) {
    Vector2 position = content->transform().anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (_movementType == MovementType::Elastic && At(offset, axis) != 0) {
        float speed = At(_velocity, axis);
        At(position, axis) = SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis), speed, _elasticity, dt);
        if (std::abs(speed) < 1) speed = 0;
        At(_velocity, axis) = speed;
      } else if (_inertia) {
        // The power makes the slowing independent of frame rate: at a rate of 0.25, a speed of 800
        // becomes 400 after half a second and 200 after one.
        At(_velocity, axis) *= std::pow(_decelerationRate, dt);
        if (std::abs(At(_velocity, axis)) < 1) At(_velocity, axis) = 0;
        At(position, axis) += At(_velocity, axis) * dt;
      } else {
        At(_velocity, axis) = 0;
      }
    }
    if (_movementType == MovementType::Clamped) {
      // Corrected before the move, so a clamped glide stops at the edge without passing it.
      position += CalculateOffset(position - content->transform().anchoredPosition());
    }
    SetContentPosition(position);
  }
  if (_dragging && _inertia && dt > 0) {
    const Vector2 fresh = (content->transform().anchoredPosition() - _previousPosition) / dt;
    // The blend smooths uneven pointer steps: a frame of 0.02 seconds takes a fifth of the fresh
    // speed, 0.1 or more takes all of it.
    _velocity = Vector2::Lerp(_velocity, fresh, std::min(1.0f, dt * 10));
  }
  // Stored last and also without a drag, so the first drag frame does not take older movement for
  // speed.
  _previousPosition = content->transform().anchoredPosition();
}

Vector2 ScrollRect::normalizedPosition() const {
  const Bounds view = ViewBounds();
  const Bounds content = ContentBounds();
  Vector2 out;
  for (int axis = 0; axis < 2; ++axis) {
    const float room = At(content.size(), axis) - At(view.size(), axis);
    // View 0..300 and content -100..400 leave a room of 200 and give 0.5; content that fits gives
    // 0.
    At(out, axis) = room <= 0 ? 0.0f : (At(view.min, axis) - At(content.min, axis)) / room;
  }
  return out;
}

void ScrollRect::SetNormalizedAxis(int axis, float value) {
  SceneObject* content = _content.Get();
  if (content == nullptr) return;
  const Bounds view = ViewBounds();
  const Bounds bounds = ContentBounds();
  const float room = At(bounds.size(), axis) - At(view.size(), axis);
  // The reverse of normalizedPosition: 0.5 of a room of 200 puts the content's min 100 below the
  // view's. Values outside 0..1 are not cut.
  const float wantedMin = At(view.min, axis) - value * room;
  Vector2 position = content->transform().anchoredPosition();
  At(position, axis) += wantedMin - At(bounds.min, axis);
  const bool savedAxes[2] = {_horizontal, _vertical};
  // Code may place the content along an axis the player cannot drag.
  _horizontal = _vertical = true;
  SetContentPosition(position);
  _horizontal = savedAxes[0];
  _vertical = savedAxes[1];
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  // Each axis measures afresh and may raise its own event, so listeners can hear two.
  SetNormalizedAxis(0, position.x);
  SetNormalizedAxis(1, position.y);
}

std::unique_ptr<Component> ScrollRect::Clone() const {
  auto copy = std::make_unique<ScrollRect>(*this);
  // A copy starts at rest, even when taken during a drag or glide.
  copy->_dragging = false;
  copy->_velocity = {};
  return copy;
}

}  // namespace Platform
