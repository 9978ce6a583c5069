#pragma once
// The RANK board's tile in the hall's gifts view: hidden until the board
// has an entrance, a lock below its level, the countdown while running, a
// settling mask while the server settles. Scrolling the hall to the gifts
// view asks for the top three and pops the board up the first time, or
// whenever its result is final. Children: "Lock", "Mask", "Time" (Text),
// "Btn" (Button, raises LeaderboardEntranceClick).

#include <string>

#include "platform/core/scene_object.h"

namespace Hall {

class HallGiftLeaderboardGameItem {
 public:
  static constexpr int GiftsView = 5;  // EHallViews.Gifts

  explicit HallGiftLeaderboardGameItem(Platform::SceneObject& item);
  ~HallGiftLeaderboardGameItem();
  HallGiftLeaderboardGameItem(const HallGiftLeaderboardGameItem&) = delete;
  HallGiftLeaderboardGameItem& operator=(const HallGiftLeaderboardGameItem&) = delete;

  // The hall view now showing, as the hall's tabs announce it.
  int currentView() const { return _currentView; }
  void OnSecondUpdate();

 private:
  void HandleVisibility();
  void HandleState(std::string kind, int dataType);
  void HandleViewScroll(int view);
  void Click();
  void DrawLock();

  Platform::SceneObject& _item;
  int _currentView = 2;
};

}  // namespace Hall
