/*
 * Ties an item to its scene object and places it. Loader copies the template and passes the copy
 * to CreateCompleted, which stores it and then runs the derived item's OnCreate. The placement
 * helpers look the object up on each call and do nothing once it is gone, so a holder may keep an
 * item after its object was destroyed.
 */
#include "hall/pooling/uni_pooling_item.h"

namespace Hall {

void UniPoolingItem::Loader(const Platform::SceneObject& templateGo) {
  CreateCompleted(Platform::Instantiate(templateGo));
}

void UniPoolingItem::CreateCompleted(Platform::SceneObject& object) {
  // Stored before OnCreate, which needs the object to find its parts.
  thisGo = object;
  OnCreate();
}

Platform::RectTransform* UniPoolingItem::GetTrans() const {
  Platform::SceneObject* go = thisGo.Get();
  return go != nullptr ? &go->transform() : nullptr;
}

void UniPoolingItem::SetParent(Platform::SceneObject* parent) {
  Platform::SceneObject* go = thisGo.Get();
  if (go == nullptr) return;
  go->SetParent(parent, false);
  // Rotation and scale are set after the move, so nothing left from an earlier use tilts or
  // stretches a reused item.
  go->transform().SetLocalEulerAngles({});
  go->transform().SetLocalScale(Platform::Vector3::One());
}

void UniPoolingItem::SetParentWithNoScale(Platform::SceneObject* parent) {
  Platform::SceneObject* go = thisGo.Get();
  if (go == nullptr) return;
  go->SetParent(parent, false);
  go->transform().SetLocalEulerAngles({});
}

void UniPoolingItem::SetParentWithPosZero(Platform::SceneObject* parent) {
  SetParent(parent);
  // SetParent leaves the local position alone, so it is zeroed separately.
  SetLocalPosition(Platform::Vector3{});
}

void UniPoolingItem::SetSiblingIndex(int index) {
  if (Platform::SceneObject* go = thisGo.Get()) go->SetSiblingIndex(index);
}

void UniPoolingItem::SetPosition(Platform::Vector3 point) {
  if (Platform::RectTransform* trans = GetTrans()) trans->SetPosition(point);
}

void UniPoolingItem::SetLocalPosition(Platform::Vector3 point) {
  if (Platform::RectTransform* trans = GetTrans()) trans->SetLocalPosition(point);
}

void UniPoolingItem::SetLocalEulerAngles(Platform::Vector3 angles) {
  if (Platform::RectTransform* trans = GetTrans()) trans->SetLocalEulerAngles(angles);
}

void UniPoolingItem::SetLocalScale(Platform::Vector3 scale) {
  if (Platform::RectTransform* trans = GetTrans()) trans->SetLocalScale(scale);
}

}  // namespace Hall
