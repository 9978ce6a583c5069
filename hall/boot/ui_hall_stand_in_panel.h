#pragma once
// The hall until its full screen replaces it ("UIHallStandIn" in the hall
// package, panel 13): who signed in (name, user id, level, credits, bonus
// credits, diamonds), an "Account" button that opens the account dialog,
// the lobby's tiles under "Lobby", the match records under "Results" and the
// gifts view with the RANK board's tile under "Gifts"; the tabs under "Tabs"
// raise HallViewScroll and the panel shows the view it names. The hall
// state shows it on entry (it fills the player's line again on every show)
// and starts it with each run of the start sequence, which draws the lobby
// as the start type asks. Its level, credits and diamonds are the hall's
// animated counters (rewards count up; a level gained opens the level-up
// dialog once the bar is drawn).

#include <memory>

#include "framework/ui/base_panel.h"
#include "hall/leaderboard/hall_gift_leaderboard_game_item.h"
#include "hall/lobby/hall_lobby_view.h"
#include "hall/records/hall_results_view.h"
#include "hall/rewards/asset_counter_animation.h"
#include "hall/zone/hall_panel_interface.h"

namespace Hall {

class UIHallStandInPanel final : public ClientFramework::BasePanel, public IHallPanel {
 public:
  static constexpr const char* kLocation = "UIHallStandIn";
  UIHallStandInPanel();
  ~UIHallStandInPanel() override;

  // Login, DayUpdate and UserExchanged draw the lobby; back from a match
  // (OnEnterGameRequestBaseDta) only the tiles whose entry left go;
  // Register changes nothing. Unless the tutorial is pending the loading
  // panel and both masks close.
  void GameStart(EGameStartType startType) override;
  void BackFromGame() override;
  HallLobbyView* Lobby() const { return _lobby.get(); }

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnDestory() override;

 private:
  void FillPlayer();
  void HandleViewScroll(int view);

  std::unique_ptr<HallLobbyView> _lobby;
  std::unique_ptr<AssetCounterAnimation> _counters;
  std::unique_ptr<HallResultsView> _results;
  std::unique_ptr<HallGiftLeaderboardGameItem> _leaderboardTile;
  bool _listening = false;
};

}  // namespace Hall
