#pragma once
// The row of hall views the player swipes along. Views sit side by side,
// one view width apart; the row moves so the chosen view fills the middle.
// A move takes 0.2 s and blocks swipes until it ends; then every view but
// the shown one is switched off.
//
// Swiping: a press counts when it starts in the lower 70 % of the screen
// while the hall is the only thing showing. A drag of more than 300 units
// moves one view towards the drag (never past the ends) and restarts the
// press where the pointer is, raising HallViewScroll with the new view.

#include <map>
#include <vector>

#include "hall/screen/e_hall_views.h"
#include "hall/screen/ui_base_item.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/scene_object.h"

namespace Hall {

class HallViewContent {
 public:
  static constexpr float ScrollLimit = 300.0f;
  static constexpr float ScrollLeft = 300.0f;
  static constexpr float ScrollRight = -300.0f;
  static constexpr double MoveSeconds = 0.2;

  // `row` holds the views; `views` are in row order; `uiHeight` is the
  // screen's height in design units.
  void Init(Platform::SceneObject& row, const std::vector<std::pair<EHallViews, UIBaseItem*>>& views, float viewWidth,
            float uiHeight);

  void HallViewScroll(EHallViews type, bool withAnimation);
  void SetOnlyOneViewOn(EHallViews type);
  void SetAllViewsOn();
  bool CanScrollLeft() const { return nowScrollIdx > ScrollMin; }
  bool CanScrollRight() const { return nowScrollIdx < ScrollMax; }
  // The hall panel shows and no page, popup or overlay is over it.
  static bool UIAndPopAndTipCan();

  // One frame of swiping: `pressed` the pointer went down this frame,
  // `held` it is down, `pointer` in design units from the bottom left,
  // `hallAlone` what UIAndPopAndTipCan says.
  void Swipe(bool pressed, bool held, Platform::Vector2 pointer, bool hallAlone);

  EHallViews NowView() const { return _types.empty() ? DefaultView : _types[nowScrollIdx]; }
  bool canScroll() const { return _canScroll; }
  float DownDisableHeight() const { return _downDisableHeight; }
  float RowPositionOf(EHallViews type) const;

 private:
  int IndexOf(EHallViews type) const;
  void MoveEnded();

  Platform::Ref<Platform::SceneObject> _row;
  std::vector<EHallViews> _types;
  std::map<EHallViews, UIBaseItem*> viewDic;
  std::map<EHallViews, float> viewPosXDic;
  int nowScrollIdx = 0;
  int ScrollMin = 0;
  int ScrollMax = 0;
  bool _canScroll = false;
  float _downDisableHeight = 0.0f;
  bool isMouseDown = false;
  float mouseDownPosX = 0.0f;
  float mouseDeltaX = 0.0f;
};

}  // namespace Hall
