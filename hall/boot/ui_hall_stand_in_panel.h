#pragma once
// The hall until its full screen replaces it ("UIHallStandIn" in the hall
// package, panel 13): who signed in (name, user id, level, credits, bonus
// credits, diamonds), an "Account" button that opens the account dialog,
// the lobby's tiles under "Lobby", the match records under "Results" and the
// gifts view with the RANK board's tile under "Gifts"; the tabs under "Tabs"
// raise HallViewScroll and the panel shows the view it names. The hall
// state shows it on entry and fills it again on every show. Its level,
// credits and diamonds are the hall's animated counters (rewards count up;
// a level gained opens the level-up dialog once the bar is drawn).

#include <memory>

#include "framework/ui/base_panel.h"
#include "hall/leaderboard/hall_gift_leaderboard_game_item.h"
#include "hall/lobby/hall_lobby_view.h"
#include "hall/records/hall_results_view.h"
#include "hall/rewards/asset_counter_animation.h"

namespace Hall {

class UIHallStandInPanel final : public ClientFramework::BasePanel {
 public:
  static constexpr const char* kLocation = "UIHallStandIn";
  UIHallStandInPanel();
  ~UIHallStandInPanel() override;

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnDestory() override;

 private:
  void HandleViewScroll(int view);

  std::unique_ptr<HallLobbyView> _lobby;
  std::unique_ptr<AssetCounterAnimation> _counters;
  std::unique_ptr<HallResultsView> _results;
  std::unique_ptr<HallGiftLeaderboardGameItem> _leaderboardTile;
  bool _listening = false;
};

}  // namespace Hall
