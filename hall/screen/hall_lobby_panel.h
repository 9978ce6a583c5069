#pragma once
// The lobby view: the game tiles (HallLobbyView) on the "UIHallLobby" layout,
// drawn at every hall start.

#include <memory>

#include "hall/lobby/hall_lobby_view.h"
#include "hall/screen/ui_base_item.h"

namespace Hall {

class HallLobbyPanel final : public UIBaseItem {
 public:
  void OnCreate() override;
  void GameStart(EGameStartType startType) override;
  HallLobbyView* Tiles() const { return _tiles.get(); }

 private:
  std::unique_ptr<HallLobbyView> _tiles;
};

}  // namespace Hall
