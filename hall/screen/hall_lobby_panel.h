#pragma once
// The lobby view: the game tiles (HallLobbyView) on the "UIHallLobby" layout.
// A login, a new day or another account draws them all; the start back from
// a match (OnEnterGameRequestBaseDta) takes down only the tiles whose entry
// left; a registration changes nothing. While it lives, and no other link
// target is installed, a game link ("fennic://game/<id>") opens that tile's
// details, as a tap on it does.

#include <memory>

#include "hall/hallscene/hall_services.h"
#include "hall/lobby/hall_lobby_view.h"
#include "hall/screen/ui_base_item.h"

namespace Hall {

class HallLobbyPanel final : public UIBaseItem, public IHallLinkTargets {
 public:
  ~HallLobbyPanel() override;
  void OnCreate() override;
  void GameStart(EGameStartType startType) override;
  void ShowGameDetails(std::int32_t gameId) override;
  HallLobbyView* Tiles() const { return _tiles.get(); }

 private:
  std::unique_ptr<HallLobbyView> _tiles;
};

}  // namespace Hall
