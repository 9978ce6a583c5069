#pragma once
// The club-unlock tip (panel 110, "UIUnlockClubTip" in the hall package),
// shown after the level-up dialog that reached the clubs' level.

#include <functional>

#include "framework/ui/base_panel.h"

namespace Hall {

class UIUnlockClubTipPanel final : public ClientFramework::BasePanel {
 public:
  static constexpr const char* kLocation = "UIUnlockClubTip";
  UIUnlockClubTipPanel();

  std::function<void()> closeCall;
  void ClickClose();

 protected:
  void OnCreate() override;
};

}  // namespace Hall
