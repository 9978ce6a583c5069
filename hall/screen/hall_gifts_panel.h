#pragma once
// The gifts view: the drop-game entry, the daily and free-diamonds entries,
// the event tiles (hidden until their events appear), the leaderboard tile
// (hosted: see HallHostedViews) and the theme entry. Its tab's red dot is on
// while today's free diamonds are unclaimed.

#include <memory>

#include "hall/screen/hall_gift_items.h"
#include "hall/screen/ui_base_item.h"

namespace Hall {

class HallGiftsPanel final : public UIBaseItem {
 public:
  static constexpr const char* EventTiles[] = {"Temple", "MagicCauldron", "Monopoly", "PickGame", "OceanOdyssey"};

  ~HallGiftsPanel() override;
  void OnCreate() override;
  void GameStart(EGameStartType startType) override;
  int redPointId() const { return _redPointId; }
  UIGiftAdItem* FreeDiamonds() const { return _freeDiamonds.get(); }

 private:
  void HandleDailyAdDiamondUpdate();
  void HandleHallViewScroll(int type);
  void RefreshEntries();
  void SetRedPoint();

  int _redPointId = -1;
  std::unique_ptr<HallGiftsDropGameItem> _dropGame;
  std::unique_ptr<UIGiftDailySignItem> _daily;
  std::unique_ptr<UIGiftAdItem> _freeDiamonds;
  std::unique_ptr<UIBaseItem> _leaderboard;
  bool _listening = false;
};

}  // namespace Hall
