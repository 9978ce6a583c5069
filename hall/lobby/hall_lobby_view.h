#pragma once
// The lobby's tiles on screen: one copy of the hidden "Tile" under the
// lobby object per shown entry, classic entries first and the fresh ones
// after them while the fresh list is switched on. Tiles taken down wait,
// hidden, in a free list for the next drawing. The list is drawn again on
// HallRedrawGamesList and UserLevelUp while the view lives.

#include <cstdint>
#include <vector>

#include "hall/lobby/hall_lobby_list.h"
#include "platform/core/scene_object.h"

namespace Hall {

class HallLobbyView {
 public:
  static constexpr float TileStep = 260.0f;
  static constexpr float FirstTileY = 720.0f;

  // `lobby` holds the inactive tile template "Tile"; both outlive the view.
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
  };
  const std::vector<Tile>& tiles() const { return _tiles; }

 private:
  void HandleRedrawGamesList(int startType);
  void HandleUserLevelUp(int oldLevel, int newLevel);
  void Fill(Tile& tile, const LobbyTilePlan& plan);
  void Recycle(Tile tile);
  void Place();

  Platform::SceneObject& _lobby;
  Platform::SceneObject* _template;
  std::vector<Tile> _tiles;
  std::vector<Platform::SceneObject*> _idle;
};

}  // namespace Hall
