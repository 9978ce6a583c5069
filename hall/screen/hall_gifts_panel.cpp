#include "hall/screen/hall_gifts_panel.h"

#include "framework/event_ids.h"
#include "framework/uni_event.h"
#include "hall/screen/daily_ad_diamond_system.h"
#include "hall/screen/hall_hosted_views.h"

namespace Hall {
namespace {

using ClientFramework::Callback;
using ClientFramework::GameEventType;
using ClientFramework::UniEvent;

}  // namespace

HallGiftsPanel::~HallGiftsPanel() {
  if (_listening) {
    (void)UniEvent::RemoveListener<>(GameEventType::DailyAdDiamondUpdate,
                                     Callback<>::Bind<&HallGiftsPanel::HandleDailyAdDiamondUpdate>(this));
  }
}

void HallGiftsPanel::OnCreate() {
  _redPointId = MyRedPoint::GetID();
  if (redPoint != nullptr) redPoint->AddChildId(_redPointId);
  if (Platform::SceneObject* tile = Find("View/Viewport/Content/LeaderboardGame")) {
    _leaderboard = HallHostedViews::Get().CreateLeaderboardTile();
    if (_leaderboard) _leaderboard->UIInit(*tile, nullptr);
  }
  (void)UniEvent::AddListener<>(GameEventType::DailyAdDiamondUpdate,
                                Callback<>::Bind<&HallGiftsPanel::HandleDailyAdDiamondUpdate>(this));
  _listening = true;
}

void HallGiftsPanel::GameStart(EGameStartType startType) {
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
