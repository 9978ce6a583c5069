#include "hall/screen/hall_gifts_panel.h"

#include "framework/event_ids.h"
#include "framework/uni_event.h"
#include "hall/screen/daily_ad_diamond_system.h"
#include "hall/screen/e_hall_views.h"
#include "hall/screen/hall_hosted_views.h"

namespace Hall {
namespace {

using ClientFramework::Callback;
using ClientFramework::GameEventType;
using ClientFramework::UniEvent;

}  // namespace

HallGiftsPanel::~HallGiftsPanel() {
  if (!_listening) return;
  (void)UniEvent::RemoveListener<>(GameEventType::DailyAdDiamondUpdate,
                                   Callback<>::Bind<&HallGiftsPanel::HandleDailyAdDiamondUpdate>(this));
  (void)UniEvent::RemoveListener<int>(GameEventType::HallViewScroll,
                                      Callback<int>::Bind<&HallGiftsPanel::HandleHallViewScroll>(this));
}

void HallGiftsPanel::OnCreate() {
  _redPointId = MyRedPoint::GetID();
  if (redPoint != nullptr) redPoint->AddChildId(_redPointId);
  if (Platform::SceneObject* entry = Find("View/Viewport/Content/DropGame")) {
    _dropGame = std::make_unique<HallGiftsDropGameItem>(*entry);
  }
  if (Platform::SceneObject* entry = Find("View/Viewport/Content/Daily/DailyGift")) {
    _daily = std::make_unique<UIGiftDailySignItem>(*entry);
  }
  if (Platform::SceneObject* entry = Find("View/Viewport/Content/Daily/WatchVideo")) {
    _freeDiamonds = std::make_unique<UIGiftAdItem>(*entry);
  }
  if (Platform::SceneObject* tile = Find("View/Viewport/Content/LeaderboardGame")) {
    _leaderboard = HallHostedViews::Get().CreateLeaderboardTile();
    if (_leaderboard) _leaderboard->UIInit(*tile, nullptr);
  }
  (void)UniEvent::AddListener<>(GameEventType::DailyAdDiamondUpdate,
                                Callback<>::Bind<&HallGiftsPanel::HandleDailyAdDiamondUpdate>(this));
  (void)UniEvent::AddListener<int>(GameEventType::HallViewScroll,
                                   Callback<int>::Bind<&HallGiftsPanel::HandleHallViewScroll>(this));
  _listening = true;
}

void HallGiftsPanel::RefreshEntries() {
  for (HallGiftItem* entry : std::initializer_list<HallGiftItem*>{_dropGame.get(), _daily.get(), _freeDiamonds.get()}) {
    if (entry != nullptr) entry->Refresh();
  }
}

void HallGiftsPanel::HandleHallViewScroll(int type) {
  if (type == static_cast<int>(EHallViews::Gifts)) RefreshEntries();
}

void HallGiftsPanel::GameStart(EGameStartType startType) {
  RefreshEntries();
  SetRedPoint();
  if (_leaderboard) _leaderboard->GameStart(startType);
  if (startType != EGameStartType::Login) return;
  // Each event tile shows itself again when its event's entrance appears.
  for (const char* name : EventTiles) {
    if (Platform::SceneObject* tile = Find(std::string("View/Viewport/Content/") + name)) tile->SetActive(false);
  }
}

void HallGiftsPanel::HandleDailyAdDiamondUpdate() { SetRedPoint(); }

void HallGiftsPanel::SetRedPoint() {
  if (redPoint != nullptr) redPoint->PointTipChange(_redPointId, DailyAdDiamondSystem::Instance().IsFree());
}

}  // namespace Hall
