#pragma once
// The hall until its full screen replaces it ("UIHallStandIn" in the hall
// package, panel 13): who signed in (name, user id, level, credits, bonus
// credits, diamonds), an "Account" button that opens the account dialog,
// and the lobby's tiles under "Lobby". The hall state shows it on entry and
// fills it again on every show. Its level, credits and diamonds are the
// hall's animated counters (rewards count up; a level gained opens the
// level-up dialog once the bar is drawn).

#include <memory>

#include "framework/ui/base_panel.h"
#include "hall/lobby/hall_lobby_view.h"
#include "hall/rewards/asset_counter_animation.h"

namespace Hall {

class UIHallStandInPanel final : public ClientFramework::BasePanel {
 public:
  static constexpr const char* kLocation = "UIHallStandIn";
  UIHallStandInPanel();

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnDestory() override;

 private:
  std::unique_ptr<HallLobbyView> _lobby;
  std::unique_ptr<AssetCounterAnimation> _counters;
};

}  // namespace Hall
