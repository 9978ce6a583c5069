#pragma once
// The hall until the lobby replaces it ("UIHallStandIn" in the hall
// package, panel 13): who signed in (name, user id, level, credits, bonus
// credits, diamonds) and an "Account" button that opens the account
// dialog. The hall state shows it on entry and fills it again on every show.

#include "framework/ui/base_panel.h"

namespace Hall {

class UIHallStandInPanel final : public ClientFramework::BasePanel {
 public:
  static constexpr const char* kLocation = "UIHallStandIn";
  UIHallStandInPanel();

 protected:
  void OnCreate() override;
  void OnShow() override;
};

}  // namespace Hall
