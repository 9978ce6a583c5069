#pragma once
// The lobby's row of event entrance icons ("Top"): one layout per icon
// count, "Content4" to "Content8", each with slots "0", "1", ... The
// entrances whose icon exists are counted; that count, held to 4...8,
// picks the layout, and the icons fill its slots in list order until the
// slots are full (icons beyond stay where they are). It lays the row out
// again on GameActivityEntranceSort while it lives.

#include <vector>

#include "platform/core/scene_object.h"

namespace Hall {

class HallLobbyTopUIEntrance {
 public:
  static constexpr int MIN = 4;
  static constexpr int MAX = 8;

  // `top` holds the layouts and outlives this.
  explicit HallLobbyTopUIEntrance(Platform::SceneObject& top);
  ~HallLobbyTopUIEntrance();
  HallLobbyTopUIEntrance(const HallLobbyTopUIEntrance&) = delete;
  HallLobbyTopUIEntrance& operator=(const HallLobbyTopUIEntrance&) = delete;

  static int SlotsFor(int validEntrances);
  // Lays `entrances` out (null entries have no icon); the lobby calls it
  // with the activities' list at its start for Login. Returns the slot
  // layout used.
  int SetEntrances(const std::vector<Platform::SceneObject*>& entrances);

 private:
  void HandleGameActivityEntranceSort();

  Platform::SceneObject& _top;
};

}  // namespace Hall
