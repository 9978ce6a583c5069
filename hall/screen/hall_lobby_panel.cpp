/*
 * Builds the tile view over the layout's content object and passes session starts and game links
 * on to it. Without that object _tiles stays null: starts do nothing and a link ends in the log.
 */
#include "hall/screen/hall_lobby_panel.h"

#include "hall/lobby/hall_lobby_game_item.h"
#include "platform/core/log.h"

namespace Hall {

// Clears the link slot only if it still points at this panel, so another target installed
// meanwhile is kept and the slot never holds a destroyed panel.
HallLobbyPanel::~HallLobbyPanel() {
  if (HallLinkTargets::IsInstalled() && &HallLinkTargets::Get() == this) HallLinkTargets::Install(nullptr);
}

void HallLobbyPanel::OnCreate() {
  if (Platform::SceneObject* list = Find("View/Viewport/Content")) _tiles = std::make_unique<HallLobbyView>(*list);
  // A target already installed (a fuller one, or a test's) keeps the links.
  if (!HallLinkTargets::IsInstalled()) HallLinkTargets::Install(this);
}

void HallLobbyPanel::ShowGameDetails(std::int32_t gameId) {
  if (_tiles)
    for (const HallLobbyView::Tile& tile : _tiles->tiles()) {
      // Tiles without an item are passed over, so an id whose only tile has none ends at the log
      // line below.
      if (tile.id != gameId || !tile.item) continue;
      if (!tile.item->IsUnlocked()) {
        Platform::Log::Info("[DeepLink]", "game ", gameId, " is locked for this player; its details stay closed");
        return;
      }
      // Returning right after the click means a single tile at most reacts.
      tile.item->ClickContent();
      return;
    }
  Platform::Log::Info("[DeepLink]", "game ", gameId, " is not in this player's lobby");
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
