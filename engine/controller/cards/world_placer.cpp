/*
 * Converts between world positions and anchored positions, caching the parent's matrix and the
 * anchor offset between calls. Place and PositionOf deal with parentless objects themselves, then
 * call Prepare, which refreshes the cache when the parent, anchors or pivot differ from the last
 * object's.
 */
#include "engine/controller/cards/world_placer.h"

namespace Tessary::Controller {

void WorldPlacer::Prepare(const Platform::SceneObject& object) {
  const Platform::RectTransform& transform = object.transform();
  const Key key{object.parent(), transform.anchorMin(), transform.anchorMax(), transform.pivot()};
  if (_ready && key == _key) return;
  _key = key;
  // Dereferences the parent, so callers must rule out a null one first.
  _parentToWorld = key.parent->transform().WorldMatrix();
  _haveToParent = false;
  _anchorOffset = transform.localPosition().xy() - transform.anchoredPosition();
  _ready = true;
}

void WorldPlacer::Place(Platform::SceneObject& object, Platform::Vector3 world) {
  Platform::RectTransform& transform = object.transform();
  if (object.parent() == nullptr) {
    transform.SetPosition(world);
    return;
  }
  Prepare(object);
  // Inverted on demand, since PositionOf needs just the forward matrix.
  if (!_haveToParent) {
    _toParent = _parentToWorld.Inverse();
    _haveToParent = true;
  }
  const Platform::Vector3 local = _toParent.TransformPoint(world);
  // With an offset of (6, 3), local (16, 5) becomes anchored (10, 2).
  transform.SetAnchoredPosition(local.xy() - _anchorOffset);
  transform.SetLocalZ(local.z);
}

Platform::Vector3 WorldPlacer::PositionOf(const Platform::SceneObject& object) {
  const Platform::RectTransform& transform = object.transform();
  if (object.parent() == nullptr) return transform.position();
  Prepare(object);
  return _parentToWorld.TransformPoint({transform.anchoredPosition() + _anchorOffset, transform.localZ()});
}

}  // namespace Tessary::Controller
