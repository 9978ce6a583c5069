/*
 * Keeps a tree of red dots in step: PointTipChange stores one child's state, combines all children
 * and passes the result up until a dot has no parent.
 */
#include "hall/screen/my_red_point.h"

#include <algorithm>

namespace Hall {

MyRedPoint::MyRedPoint(Platform::SceneObject* dot) : _thisTipId(GetID()) {
  if (dot != nullptr) thisTipObj = *dot;
  SetVisible(false);
}

void MyRedPoint::InitSuper(MyRedPoint* parent) {
  // Kept as a plain pointer, so the parent must outlive this dot's changes.
  superTipItem = parent;
  if (parent != nullptr) parent->AddChildId(_thisTipId);
}

// Registering an id twice keeps its current state.
void MyRedPoint::AddChildId(int id) { tipStatuesDic.try_emplace(id, false); }

void MyRedPoint::PointTipChange(int id, bool show) {
  auto found = tipStatuesDic.find(id);
  if (found == tipStatuesDic.end()) return;
  found->second = show;
  _thisState = std::any_of(tipStatuesDic.begin(), tipStatuesDic.end(), [](const auto& child) { return child.second; });
  SetVisible(_thisState);
  if (superTipItem != nullptr && _thisTipId != -1) superTipItem->PointTipChange(_thisTipId, _thisState);
}

void MyRedPoint::SetVisible(bool visible) {
  if (Platform::SceneObject* dot = thisTipObj.Get()) dot->SetActive(visible);
}

void MyRedPoint::Clear() {
  tipStatuesDic.clear();
  _thisState = false;
  SetVisible(false);
}

}  // namespace Hall
