#pragma once
// The event page of the results view when the drop game stands alone: the
// daily and free-diamonds entries live there (the gifts tab enters the
// ball game instead), the two toggles switch between it and the records
// page, and the results tab's red dot is the free-diamonds state. The
// event page also carries the leaderboard tile. The view opens on the event
// page.

#include <memory>

#include "hall/login/game_start_type.h"
#include "hall/screen/hall_gift_items.h"
#include "hall/screen/my_red_point.h"
#include "hall/screen/ui_base_item.h"

namespace Hall {

class HallStandaloneEventPage {
 public:
  // `results` is the standalone results view's root.
  HallStandaloneEventPage(Platform::SceneObject& results, MyRedPoint* tabRedPoint);
  ~HallStandaloneEventPage();
  HallStandaloneEventPage(const HallStandaloneEventPage&) = delete;
  HallStandaloneEventPage& operator=(const HallStandaloneEventPage&) = delete;

  void GameStart(EGameStartType startType);
  void ShowEventPage(bool events);
  UIGiftAdItem* FreeDiamonds() const { return _freeDiamonds.get(); }

 private:
  void SetRedPoint();

  Platform::Ref<Platform::SceneObject> _results;
  MyRedPoint* _tabRedPoint;
  int _redPointId = MyRedPoint::GetID();
  std::unique_ptr<UIGiftDailySignItem> _daily;
  std::unique_ptr<UIGiftAdItem> _freeDiamonds;
  std::unique_ptr<UIBaseItem> _leaderboard;
};

}  // namespace Hall
