#pragma once
// A red dot that combines its children's states: it shows while any child
// is on, and passes its own state on to its parent dot. Children are ids
// (from GetID) registered with AddChildId; a change for an id never
// registered changes nothing.

#include <map>

#include "platform/core/object.h"
#include "platform/core/scene_object.h"

namespace Hall {

class MyRedPoint {
 public:
  static int GetID() { return TIP_ID++; }

  // `dot` may be null (a view without a dot picture); the dot starts hidden.
  explicit MyRedPoint(Platform::SceneObject* dot);
  MyRedPoint(const MyRedPoint&) = delete;
  MyRedPoint& operator=(const MyRedPoint&) = delete;

  // Registers this dot as a child of `parent`.
  void InitSuper(MyRedPoint* parent);
  void AddChildId(int id);
  void PointTipChange(int id, bool show);
  void SetVisible(bool visible);
  // Forgets the children and hides the dot.
  void Clear();

  int thisTipId() const { return _thisTipId; }
  bool thisState() const { return _thisState; }

 private:
  static inline int TIP_ID = 0;

  Platform::Ref<Platform::SceneObject> thisTipObj;
  int _thisTipId;
  bool _thisState = false;
  std::map<int, bool> tipStatuesDic;
  MyRedPoint* superTipItem = nullptr;
};

}  // namespace Hall
