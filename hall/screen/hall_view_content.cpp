/*
 * Lays the hall views out in a row and slides the row to the chosen one. HallViewScroll switches
 * all views on, moves the row and ends in MoveEnded, which leaves one view on and unlocks swiping.
 * Swipe does not move the row; it raises an event, and the index changes only when HallViewScroll
 * is called. Swipes are ignored until a first move has ended.
 */
#include "hall/screen/hall_view_content.h"

#include "framework/event_ids.h"
#include "framework/ui/ui_manager.h"
#include "framework/uni_event.h"
#include "platform/core/tweens.h"

namespace Hall {

// The row moves opposite to the view it shows: with a width of 1000 the third view sits at x 2000
// and needs the row at -2000. A null view still takes its slot. An empty list gives ScrollMax -1,
// so neither direction can scroll.
void HallViewContent::Init(Platform::SceneObject& row, const std::vector<std::pair<EHallViews, UIBaseItem*>>& views,
                           float viewWidth, float uiHeight) {
  _row = row;
  _types.clear();
  viewDic.clear();
  viewPosXDic.clear();
  for (std::size_t i = 0; i < views.size(); ++i) {
    const auto [type, view] = views[i];
    _types.push_back(type);
    viewDic[type] = view;
    const float x = viewWidth * static_cast<float>(i);
    if (view != nullptr) view->SetLocalPosition({x, 0.0f});
    viewPosXDic[type] = -x;
  }
  ScrollMin = 0;
  ScrollMax = static_cast<int>(_types.size()) - 1;
  _downDisableHeight = 0.7f * uiHeight;
}

int HallViewContent::IndexOf(EHallViews type) const {
  for (std::size_t i = 0; i < _types.size(); ++i) {
    if (_types[i] == type) return static_cast<int>(i);
  }
  return -1;
}

float HallViewContent::RowPositionOf(EHallViews type) const {
  auto found = viewPosXDic.find(type);
  // An unknown type gives 0, the same as the first view, so HallViewScroll checks IndexOf before
  // relying on this.
  return found != viewPosXDic.end() ? found->second : 0.0f;
}

void HallViewContent::HallViewScroll(EHallViews type, bool withAnimation) {
  const int index = IndexOf(type);
  Platform::SceneObject* row = _row.Get();
  if (index < 0 || row == nullptr) return;
  nowScrollIdx = index;
  // Views between the old and the new place pass through the screen during the move, so all must
  // be on until it ends.
  SetAllViewsOn();
  (void)Platform::KillTweensOf(*row);
  const Platform::Vector2 target{RowPositionOf(type), row->transform().anchoredPosition().y};
  if (!withAnimation) {
    row->transform().SetAnchoredPosition(target);
    // Also unlocks swiping if an animated move was cut short by the kill above.
    MoveEnded();
    return;
  }
  _canScroll = false;
  Platform::AnchorMoveTo(*row, target, MoveSeconds).SetEase(Platform::Ease::OutQuad).OnComplete([this] { MoveEnded(); });
}

void HallViewContent::MoveEnded() {
  _canScroll = true;
  SetOnlyOneViewOn(NowView());
}

void HallViewContent::SetOnlyOneViewOn(EHallViews type) {
  for (const auto& [viewType, view] : viewDic) {
    if (view != nullptr) view->Visible(viewType == type);
  }
}

void HallViewContent::SetAllViewsOn() {
  for (const auto& [viewType, view] : viewDic) {
    if (view != nullptr) view->Visible(true);
  }
}

bool HallViewContent::UIAndPopAndTipCan() {
  using ClientFramework::UILayer;
  using ClientFramework::UIManager;
  if (!UIManager::HasInstance()) return false;
  const UIManager& manager = *UIManager::Instance();
  return manager.IsShowing(ClientFramework::UIType::UIHall) && manager.UILayerShowingCount(UILayer::UILayer) == 0 &&
         manager.UILayerShowingCount(UILayer::PopLayer) == 0 && manager.UILayerShowingCount(UILayer::TipLayer) == 0;
}

void HallViewContent::Swipe(bool pressed, bool held, Platform::Vector2 pointer, bool hallAlone) {
  if (!_canScroll) return;
  if (pressed && pointer.y < _downDisableHeight && hallAlone) {
    isMouseDown = true;
    mouseDownPosX = pointer.x;
  }
  if (!held) {
    isMouseDown = false;
    return;
  }
  // Height and hallAlone are tested only at the press, so a drag that began low may continue
  // higher up.
  if (!isMouseDown) return;
  mouseDeltaX = pointer.x - mouseDownPosX;
  int next = -1;
  // A press at 800 dragged to 1150 gives 350, above 300, so index 2 asks for 1. At an end next
  // stays -1 and nothing is raised.
  if (mouseDeltaX > ScrollLeft && CanScrollLeft()) next = nowScrollIdx - 1;
  if (mouseDeltaX < ScrollRight && CanScrollRight()) next = nowScrollIdx + 1;
  if (next < 0) return;
  mouseDownPosX = pointer.x;
  ClientFramework::UniEvent::Run<int>(ClientFramework::GameEventType::HallViewScroll,
                                      static_cast<int>(_types[static_cast<std::size_t>(next)]));
}

}  // namespace Hall
