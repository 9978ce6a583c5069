#pragma once
// The rectangle that places a scene object in its parent, as game-engine UI
// does it:
//  - the anchors (anchorMin, anchorMax, fractions of the parent's rectangle)
//    and sizeDelta give the size: (anchorMax - anchorMin) * parentSize + sizeDelta;
//  - anchoredPosition is the pivot's offset from the anchor point (the
//    anchors interpolated by the pivot) in the parent's rectangle;
//  - localScale and localEulerAngles (degrees, 3D so a card can flip about y)
//    then apply about the pivot.
// World space is screen pixels, origin bottom left, y up. The size and world
// matrix are cached: any change to a rectangle, or a move to another parent,
// marks its cache and those of everything below it stale, so a change is
// still seen at once everywhere, and a layout pass that reads the same
// parent for many children works it out once.

#include "platform/core/math.h"

namespace Platform {

class SceneObject;

class RectTransform {
 public:
  explicit RectTransform(SceneObject& owner) : _owner(&owner) {}
  RectTransform(const RectTransform&) = delete;
  RectTransform& operator=(const RectTransform&) = delete;
  // Copies the layout values (not the owner); for Instantiate.
  void CopyValuesFrom(const RectTransform& other);

  Vector2 anchoredPosition() const { return _anchoredPosition; }
  void SetAnchoredPosition(Vector2 position) {
    _anchoredPosition = position;
    Invalidate();
  }
  Vector2 sizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vector2 size) {
    _sizeDelta = size;
    Invalidate();
  }
  Vector2 pivot() const { return _pivot; }
  void SetPivot(Vector2 pivot) {
    _pivot = pivot;
    Invalidate();
  }
  Vector2 anchorMin() const { return _anchorMin; }
  void SetAnchorMin(Vector2 anchor) {
    _anchorMin = anchor;
    Invalidate();
  }
  Vector2 anchorMax() const { return _anchorMax; }
  void SetAnchorMax(Vector2 anchor) {
    _anchorMax = anchor;
    Invalidate();
  }
  Vector3 localScale() const { return _localScale; }
  void SetLocalScale(Vector3 scale) {
    _localScale = scale;
    Invalidate();
  }
  Vector3 localEulerAngles() const { return _localEulerAngles; }
  void SetLocalEulerAngles(Vector3 degrees) {
    _localEulerAngles = degrees;
    Invalidate();
  }

  // The pivot in the parent's space (x, y from the anchors, z kept apart).
  Vector3 localPosition() const;
  // Its z alone, without working out the parent's rectangle.
  float localZ() const { return _localZ; }
  void SetLocalZ(float z) {
    _localZ = z;
    Invalidate();
  }
  void SetLocalPosition(Vector3 position);
  // The pivot in world space.
  Vector3 position() const;
  void SetPosition(Vector3 world);

  // The rectangle in its own space, relative to the pivot.
  Rect rect() const;
  Vector2 size() const { return rect().size(); }

  Affine LocalMatrix() const;
  Affine WorldMatrix() const;
  Vector3 TransformPoint(Vector3 local) const { return WorldMatrix().TransformPoint(local); }
  Vector3 InverseTransformPoint(Vector3 world) const { return WorldMatrix().Inverse().TransformPoint(world); }
  // Scale relative to the world (the product of the scales above), ignoring rotation.
  Vector3 lossyScale() const;
  // Sum of the Euler angles up the tree; exact for rotations about one axis.
  Vector3 worldEulerAngles() const;

  // Bottom left, top left, top right, bottom right, in world space.
  void GetWorldCorners(Vector3 corners[4]) const;
  // The axis-aligned bounds of the corners in world space (x, y).
  Rect WorldRect() const;
  // As WorldRect, in screen pixels from the top left, y down.
  Rect ScreenRect() const;

 private:
  friend class SceneObject;
  // Works out the size and world matrix when stale, the parent's first, so
  // a deep object costs O(depth) once and nothing while nothing changes.
  void Refresh() const;
  // Marks this cache and those below it stale. A stale rectangle's
  // descendants are all stale, so the walk stops at one.
  void Invalidate();
  Vector2 LocalPositionIn(Vector2 parentSize, Vector2 parentPivot) const;

  SceneObject* _owner;
  Vector2 _anchoredPosition;
  float _localZ = 0.0f;
  Vector2 _sizeDelta{100.0f, 100.0f};
  Vector2 _pivot{0.5f, 0.5f};
  Vector2 _anchorMin{0.5f, 0.5f};
  Vector2 _anchorMax{0.5f, 0.5f};
  Vector3 _localScale = Vector3::One();
  Vector3 _localEulerAngles;

  mutable Affine _world;
  mutable Vector2 _size;
  mutable bool _stale = true;
};

}  // namespace Platform
