#pragma once
// Base of every pooled display item: the scene object made from its pool's
// template and the placement helpers the lists use. A derived item finds its
// parts in OnCreate, which runs once, right after the object is made.

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/scene_object.h"

namespace Hall {

class UniPoolingItem {
 public:
  virtual ~UniPoolingItem() = default;
  UniPoolingItem() = default;
  UniPoolingItem(const UniPoolingItem&) = delete;
  UniPoolingItem& operator=(const UniPoolingItem&) = delete;

  // Makes the item's object as a copy of `templateGo`, then OnCreate.
  void Loader(const Platform::SceneObject& templateGo);
  void CreateCompleted(Platform::SceneObject& object);

  // Null once the object was destroyed (its package released).
  Platform::SceneObject* GetGo() const { return thisGo.Get(); }
  Platform::RectTransform* GetTrans() const;

  // Reparents keeping the local position; rotation none, scale one.
  void SetParent(Platform::SceneObject* parent);
  // Reparents keeping the local position and scale; rotation none.
  void SetParentWithNoScale(Platform::SceneObject* parent);
  void SetParentWithPosZero(Platform::SceneObject* parent);
  void SetSiblingIndex(int index);
  void SetPosition(Platform::Vector3 point);
  void SetLocalPosition(float x, float y) { SetLocalPosition(Platform::Vector3{x, y, 0.0f}); }
  void SetLocalPosition(Platform::Vector3 point);
  void SetLocalEulerAngles(Platform::Vector3 angles);
  void SetLocalRotation(Platform::Vector3 angles) { SetLocalEulerAngles(angles); }
  void SetLocalScale(Platform::Vector3 scale);

 protected:
  virtual void OnCreate() {}

  Platform::Ref<Platform::SceneObject> thisGo;
};

}  // namespace Hall
