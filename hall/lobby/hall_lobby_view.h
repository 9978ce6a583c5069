#pragma once
// The lobby's tiles on screen: one pooled HallLobbyGameItem (pool kinds
// 0-3, by tile kind) under the lobby's list per shown entry, classic entries
// first and the fresh ones after them while the fresh list is switched on.
// Tiles taken down go back to their pool for the next drawing. The list is
// drawn again on HallRedrawGamesList and UserLevelUp, and the tiles' advert
// waits count down on the once-per-second list, while the view lives.

#include <cstdint>
#include <memory>
#include <vector>

#include "hall/lobby/hall_lobby_game_item.h"
#include "hall/lobby/hall_lobby_list.h"
#include "platform/core/scene_object.h"

namespace Hall {

class HallLobbyView {
 public:
  static constexpr float TileStep = 260.0f;
  // The first tile's centre below the top of the list.
  static constexpr float TopMargin = 150.0f;

  // `lobby` is the tiles' parent; it outlives the view. The tile pools are
  // made from the hall package's "UIHallLobbyGameItem" when they have no
  // template yet.
  explicit HallLobbyView(Platform::SceneObject& lobby);
  ~HallLobbyView();
  HallLobbyView(const HallLobbyView&) = delete;
  HallLobbyView& operator=(const HallLobbyView&) = delete;

  // Draws the game list service's entries for the signed-in player.
  void DrawGamesList();
  // Takes down, last to first, the tiles whose entry left the game list;
  // the others keep their state.
  void RemoveVanished();

  struct Tile {
    std::int32_t id = 0;
    Platform::SceneObject* object = nullptr;
    LobbyItemType kind = LobbyItemType::ItemTypeClassic;
    std::shared_ptr<HallLobbyGameItem> item;
  };
  const std::vector<Tile>& tiles() const { return _tiles; }

 private:
  void HandleRedrawGamesList(int startType);
  void HandleUserLevelUp(int oldLevel, int newLevel);
  void HandleSecond();
  void Recycle(const Tile& tile);
  void Place();

  Platform::SceneObject& _lobby;
  // The list's authored height; it grows to hold more tiles (for scrolling).
  float _authoredHeight;
  std::vector<Tile> _tiles;
};

}  // namespace Hall
