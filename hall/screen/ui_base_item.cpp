/*
 * Forwards view operations to the root object given to UIInit; without a live root they do nothing
 * and Find gives null.
 */
#include "hall/screen/ui_base_item.h"

namespace Hall {

void UIBaseItem::UIInit(Platform::SceneObject& root, MyRedPoint* tabRedPoint) {
  // Both members are set before OnCreate, so an override can already use Find and redPoint.
  _uiGo = root;
  redPoint = tabRedPoint;
  OnCreate();
}

void UIBaseItem::Visible(bool visible) {
  if (Platform::SceneObject* go = _uiGo.Get()) go->SetActive(visible);
}

void UIBaseItem::SetParent(Platform::SceneObject* parent) {
  if (Platform::SceneObject* go = _uiGo.Get()) go->SetParent(parent, false);
}

void UIBaseItem::SetSize(Platform::Vector2 size) {
  if (Platform::SceneObject* go = _uiGo.Get()) go->transform().SetSizeDelta(size);
}

void UIBaseItem::SetLocalPosition(Platform::Vector2 position) {
  if (Platform::SceneObject* go = _uiGo.Get()) go->transform().SetAnchoredPosition(position);
}

Platform::SceneObject* UIBaseItem::Find(std::string_view path) const {
  Platform::SceneObject* go = _uiGo.Get();
  return go != nullptr ? go->Find(path) : nullptr;
}

}  // namespace Hall
