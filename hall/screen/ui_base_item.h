#pragma once
// Base of the hall's views (results, lobby, gifts, clubs): the view's root
// object and the red dot of its own bottom tab. UIInit keeps both and runs
// OnCreate; the hall then runs GameStart after each start-up payload and
// LoginOff when the player signs out.

#include "hall/login/game_start_type.h"
#include "hall/screen/my_red_point.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/scene_object.h"

namespace Hall {

class UIBaseItem {
 public:
  virtual ~UIBaseItem() = default;
  UIBaseItem() = default;
  UIBaseItem(const UIBaseItem&) = delete;
  UIBaseItem& operator=(const UIBaseItem&) = delete;

  void UIInit(Platform::SceneObject& root, MyRedPoint* tabRedPoint);

  virtual void OnCreate() {}
  virtual void GameStart(EGameStartType) {}
  virtual void LoginOff() {}

  void Visible(bool visible);
  void SetParent(Platform::SceneObject* parent);
  void SetSize(Platform::Vector2 size);
  void SetLocalPosition(Platform::Vector2 position);
  Platform::SceneObject* uiGo() const { return _uiGo.Get(); }
  // A named descendant of the view's root, or null.
  Platform::SceneObject* Find(std::string_view path) const;

 protected:
  MyRedPoint* redPoint = nullptr;

 private:
  Platform::Ref<Platform::SceneObject> _uiGo;
};

}  // namespace Hall
