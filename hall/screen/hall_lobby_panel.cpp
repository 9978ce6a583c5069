#include "hall/screen/hall_lobby_panel.h"

namespace Hall {

void HallLobbyPanel::OnCreate() {
  if (Platform::SceneObject* list = Find("View/Viewport/Content")) _tiles = std::make_unique<HallLobbyView>(*list);
}

void HallLobbyPanel::GameStart(EGameStartType) {
  if (_tiles) _tiles->DrawGamesList();
}

}  // namespace Hall
