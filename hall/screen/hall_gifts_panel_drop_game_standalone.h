#pragma once
// The gifts view when the drop game stands alone: moving to the gifts tab
// enters the bouncing-ball game with its fixed option (3).

#include "hall/screen/ui_base_item.h"

namespace Hall {

class HallGiftsPanelDropGameStandalone final : public UIBaseItem {
 public:
  static constexpr int fixedOptionId = 3;

  ~HallGiftsPanelDropGameStandalone() override;
  void OnCreate() override;

 private:
  void HandleHallViewScroll(int type);
  bool _listening = false;
};

}  // namespace Hall
