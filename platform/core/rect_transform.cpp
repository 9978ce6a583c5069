/*
 * Turns anchors, pivot, offsets, scale and angles into a size and a world matrix, on demand.
 * Setters mark the cached pair stale down the tree; readers such as rect() and GetWorldCorners
 * call Refresh, which works up to the nearest fresh ancestor and fills the caches on the way back.
 * The scene's root has no parent, so its position and sizeDelta are taken as they stand.
 */
#include "platform/core/rect_transform.h"

#include <algorithm>

#include "platform/core/scene.h"
#include "platform/core/scene_object.h"

namespace Platform {
namespace {

const RectTransform* ParentOf(const SceneObject& owner) {
  // The root's children have a parent internally even though parent() reads null.
  const SceneObject* parent = owner.parent();
  if (parent != nullptr) return &parent->transform();
  const SceneObject& root = owner.scene().root();
  // Null comes back for the root alone, which is what ends the upward walks in lossyScale and
  // worldEulerAngles.
  return &owner == &root ? nullptr : &root.transform();
}

// A parent 800 wide, anchors at 0.25 and 0.75 and a sizeDelta of 20 give 800 * 0.5 + 20 = 420.
Vector2 SizeIn(Vector2 parentSize, Vector2 anchorMin, Vector2 anchorMax, Vector2 sizeDelta) {
  return Vector2::Scale(parentSize, anchorMax - anchorMin) + sizeDelta;
}

}  // namespace

void RectTransform::CopyValuesFrom(const RectTransform& other) {
  _anchoredPosition = other._anchoredPosition;
  _localZ = other._localZ;
  _sizeDelta = other._sizeDelta;
  _pivot = other._pivot;
  _anchorMin = other._anchorMin;
  _anchorMax = other._anchorMax;
  _localScale = other._localScale;
  _localEulerAngles = other._localEulerAngles;
  // The cached size and matrix are not copied, since the copy may sit under another parent.
  Invalidate();
}

void RectTransform::Invalidate() {
  if (_stale) return;
  _stale = true;
  for (const auto& child : _owner->_children) child->_transform.Invalidate();
}

void RectTransform::Refresh() const {
  if (!_stale) return;
  const RectTransform* parent = ParentOf(*_owner);
  if (parent == nullptr) {
    _world = Affine::TRS({_anchoredPosition, _localZ}, _localEulerAngles, _localScale);
    _size = _sizeDelta;
  } else {
    // The parent goes first, so this rectangle does not turn fresh under a stale ancestor;
    // Invalidate's early return depends on that.
    parent->Refresh();
    const Vector3 local{LocalPositionIn(parent->_size, parent->_pivot), _localZ};
    _world = parent->_world * Affine::TRS(local, _localEulerAngles, _localScale);
    _size = SizeIn(parent->_size, _anchorMin, _anchorMax, _sizeDelta);
  }
  _stale = false;
}

// Take a parent 200 wide with pivot 0.5, anchors 0 and 1, own pivot 0.25 and anchoredPosition 10:
// the parent's left edge is at -100, the anchor point lies 200 * 0.25 = 50 further, so the result
// is -40.
Vector2 RectTransform::LocalPositionIn(Vector2 parentSize, Vector2 parentPivot) const {
  const Vector2 parentMin = -Vector2::Scale(parentPivot, parentSize);
  const Vector2 anchor = _anchorMin + Vector2::Scale(_anchorMax - _anchorMin, _pivot);
  return parentMin + Vector2::Scale(parentSize, anchor) + _anchoredPosition;
}

Vector3 RectTransform::localPosition() const {
  const RectTransform* parent = ParentOf(*_owner);
  if (parent == nullptr) return {_anchoredPosition, _localZ};
  parent->Refresh();
  return {LocalPositionIn(parent->_size, parent->_pivot), _localZ};
}

void RectTransform::SetLocalPosition(Vector3 position) {
  const Vector3 current = localPosition();
  // The anchor point does not move, so shifting anchoredPosition by the difference is enough:
  // going from -40 to 0 adds 40.
  _anchoredPosition += position.xy() - current.xy();
  _localZ = position.z;
  Invalidate();
}

Vector3 RectTransform::position() const {
  const RectTransform* parent = ParentOf(*_owner);
  const Vector3 local = localPosition();
  return parent == nullptr ? local : parent->WorldMatrix().TransformPoint(local);
}

void RectTransform::SetPosition(Vector3 world) {
  const RectTransform* parent = ParentOf(*_owner);
  SetLocalPosition(parent == nullptr ? world : parent->WorldMatrix().Inverse().TransformPoint(world));
}

Rect RectTransform::rect() const {
  Refresh();
  const Vector2 size = _size;
  return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Affine RectTransform::LocalMatrix() const { return Affine::TRS(localPosition(), _localEulerAngles, _localScale); }

Affine RectTransform::WorldMatrix() const {
  Refresh();
  return _world;
}

Vector3 RectTransform::lossyScale() const {
  Vector3 scale = _localScale;
  for (const RectTransform* p = ParentOf(*_owner); p != nullptr; p = ParentOf(*p->_owner))
    scale = Vector3::Scale(scale, p->_localScale);
  return scale;
}

Vector3 RectTransform::worldEulerAngles() const {
  Vector3 angles = _localEulerAngles;
  for (const RectTransform* p = ParentOf(*_owner); p != nullptr; p = ParentOf(*p->_owner))
    angles += p->_localEulerAngles;
  return angles;
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
  Refresh();
  const Affine& world = _world;
  const Vector2 size = _size;
  const Vector2 min = -Vector2::Scale(_pivot, size);
  const Vector2 max = min + size;
  corners[0] = world.TransformPoint({min.x, min.y, 0});
  corners[1] = world.TransformPoint({min.x, max.y, 0});
  corners[2] = world.TransformPoint({max.x, max.y, 0});
  corners[3] = world.TransformPoint({max.x, min.y, 0});
}

Rect RectTransform::WorldRect() const {
  Vector3 corners[4];
  GetWorldCorners(corners);
  // Starting from a corner and not from zero keeps the origin out of the bounds when the rectangle
  // lies away from it.
  Vector2 min = corners[0].xy(), max = corners[0].xy();
  for (const Vector3& c : corners) {
    min = {std::min(min.x, c.x), std::min(min.y, c.y)};
    max = {std::max(max.x, c.x), std::max(max.y, c.y)};
  }
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

Rect RectTransform::ScreenRect() const {
  const Rect world = WorldRect();
  const float screenHeight = _owner->scene().screenSize().y;
  // On a screen 1080 high, y 100 and height 50 put the upper edge at 1080 - 150 = 930 from the
  // top.
  return {world.x, screenHeight - (world.y + world.height), world.width, world.height};
}

}  // namespace Platform
