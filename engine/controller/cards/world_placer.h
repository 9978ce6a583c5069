#pragma once
// Reads and sets world positions of scene objects the way RectTransform's
// position() and SetPosition do, for many objects that share a parent and
// their anchors (the cards a pile lays out, the cards a move search looks
// at): the parent's place in the world and the objects' anchor offset are
// worked out once, not once per object, which is most of what laying out a
// pile or searching its moves costs. Use one for a single pass: a parent
// that moves afterwards is not seen.

#include "platform/core/math.h"
#include "platform/core/scene_object.h"

namespace Tessary::Controller {

class WorldPlacer {
 public:
  void Place(Platform::SceneObject& object, Platform::Vector3 world);
  Platform::Vector3 PositionOf(const Platform::SceneObject& object);

 private:
  struct Key {
    const Platform::SceneObject* parent = nullptr;
    Platform::Vector2 anchorMin, anchorMax, pivot;
    bool operator==(const Key&) const = default;
  };
  // Makes the cached values those of `object`'s parent and anchors.
  void Prepare(const Platform::SceneObject& object);

  Key _key;
  bool _ready = false;
  Platform::Affine _parentToWorld;
  bool _haveToParent = false;
  // From world space into the parent's space; made on first use.
  Platform::Affine _toParent;
  // An object's local position minus its anchored position.
  Platform::Vector2 _anchorOffset;
};

}  // namespace Tessary::Controller
