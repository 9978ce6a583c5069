#include "hall/screen/hall_lobby_panel.h"

namespace Hall {

void HallLobbyPanel::OnCreate() {
  if (Platform::SceneObject* list = Find("View/Viewport/Content")) _tiles = std::make_unique<HallLobbyView>(*list);
}

void HallLobbyPanel::GameStart(EGameStartType startType) {
  if (!_tiles) return;
  switch (startType) {
    case EGameStartType::Login:
    case EGameStartType::DayUpdate:
    case EGameStartType::UserExchanged:
      _tiles->DrawGamesList();
      break;
    case EGameStartType::OnEnterGameRequestBaseDta:
      _tiles->RemoveVanished();
      break;
    case EGameStartType::None:
    case EGameStartType::Register:
      break;
  }
}

}  // namespace Hall
