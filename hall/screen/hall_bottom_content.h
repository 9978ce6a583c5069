#pragma once
// The hall's bottom tab bar: one tab per view, in its "On" state for the view
// shown and "Off" for the others, each with the red dot its view receives.
// A tap plays the click sound and raises HallViewScroll with the tab's view.

#include <map>
#include <memory>

#include "hall/screen/e_hall_views.h"
#include "hall/screen/my_red_point.h"
#include "platform/core/object.h"
#include "platform/core/scene_object.h"

namespace Hall {

class HallBottomTabItem {
 public:
  // `tab` has "On", "Off" and "RedPoint"; the standalone variant shows the
  // "...DropGameStandalone" icons.
  HallBottomTabItem(Platform::SceneObject& tab, EHallViews type, bool standalone);

  void SetOn(bool on);
  bool IsOn() const { return _on; }
  MyRedPoint& RedPoint() { return _redPoint; }
  EHallViews thisType;

 private:
  Platform::Ref<Platform::SceneObject> _tab;
  MyRedPoint _redPoint;
  bool _on = false;
};

class HallBottomContent {
 public:
  // `bar` is the bottom bar in use; its tabs are named after their views.
  void Init(Platform::SceneObject& bar, bool standalone);
  void Highlight(EHallViews type);
  // Null for a view without a tab.
  HallBottomTabItem* Tab(EHallViews type) const;
  EHallViews nowType = DefaultView;

 private:
  std::map<EHallViews, std::unique_ptr<HallBottomTabItem>> tabsDic;
};

}  // namespace Hall
