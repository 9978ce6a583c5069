/*
 * Connects the hall screen's three service slots to the real features. InstallHallScreenFeatures
 * fills the slots; from then on the hall panel gets its results view, and the gifts side its
 * leaderboard tile, from HallFeatureViews, while taps and the reward display go through the two
 * link classes. Calls with no feature of their own here are forwarded to the slot's Fallback().
 */
#include "hall/screen/hall_screen_features.h"

#include "framework/event_ids.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_type.h"
#include "framework/uni_event.h"
#include "hall/help/ui_menus_panel.h"
#include "hall/leaderboard/activity_entrance_list.h"
#include "hall/leaderboard/leaderboard_system.h"
#include "hall/profile/ui_profile_panel.h"
#include "hall/screen/e_hall_views.h"
#include "hall/screen/hall_panel.h"
#include "hall/sound/sound_manager.h"
#include "hall/zone/game_zone.h"
#include "platform/core/log.h"

namespace Hall {
namespace {

using ClientFramework::Callback;
using ClientFramework::GameEventType;
using ClientFramework::UniEvent;

// The scroll event carries the view as an int, so the comparison value is kept as one too.
constexpr int kResultsView = static_cast<int>(EHallViews::Results);

}  // namespace

// Removes the listener only if adding it succeeded; one left behind would call into a destroyed
// tab.
HallResultsTab::~HallResultsTab() {
  if (_listening) {
    (void)UniEvent::RemoveListener<int>(GameEventType::HallViewScroll,
                                        Callback<int>::Bind<&HallResultsTab::HandleHallViewScroll>(this));
  }
}

void HallResultsTab::OnCreate() {
  // With the drop game standalone the records are the view's records page.
  Platform::SceneObject* records = Find("Records");
  // The plain layout has the object at the top level, the standalone one under GameView, so the
  // second path is tried only when the first finds nothing.
  if (records == nullptr) records = Find("GameView/Records");
  if (records == nullptr) {
    Platform::Log::Error("HallPanel", "the results view has no Records object; no records are shown");
    return;
  }
  // The records view is made before the listener is added, so an event that arrives finds it
  // ready. When Records is absent neither exists and the tab stays inert.
  _results = std::make_unique<HallResultsView>(*records);
  _listening = UniEvent::AddListener<int>(GameEventType::HallViewScroll,
                                          Callback<int>::Bind<&HallResultsTab::HandleHallViewScroll>(this))
                   .ok();
}

void HallResultsTab::GameStart(EGameStartType startType) {
  // A new session starts the hall on its default view (HallPanel::GameStart):
  // the records poll at their slow pace.
  if (startType == EGameStartType::Login || startType == EGameStartType::UserExchanged) {
    // The panel resets to its default view without raising the scroll event, so the handler is
    // called by hand here. Otherwise records left as shown by the last session would keep their
    // fast pace.
    HandleHallViewScroll(static_cast<int>(DefaultView));
  }
}

// Runs for every view switch, and any view other than results marks the records as not shown.
void HallResultsTab::HandleHallViewScroll(int type) {
  if (_results) _results->SetShown(type == kResultsView);
}

void HallLeaderboardTile::OnCreate() {
  if (Platform::SceneObject* tile = uiGo()) _tile = std::make_unique<HallGiftLeaderboardGameItem>(*tile);
}

// Ignores the start type: the entrance list is fetched on every start, including the return from a
// match.
void HallLeaderboardTile::GameStart(EGameStartType) {
  LeaderboardSystem::Instance().Init();
  ActivityEntranceList::Instance().FetchEntranceList();
}

std::unique_ptr<UIBaseItem> HallFeatureViews::CreateResultsView() { return std::make_unique<HallResultsTab>(); }

std::unique_ptr<UIBaseItem> HallFeatureViews::CreateLeaderboardTile() { return std::make_unique<HallLeaderboardTile>(); }

void HallFeatureLinks::PlayClickSound() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayUIBtnClick();
}

// The fallback already sends events to the analytics SDK, so it is reused rather than repeated.
void HallFeatureLinks::LogEvent(const std::string& name) { IHallScreenLinks::Fallback().LogEvent(name); }

void HallFeatureLinks::OpenMenu() {
  using ClientFramework::UIManager;
  // The menu opens first and is then given the hall's menu button. If the hall panel or its icon
  // is absent, the menu still opens, just without the button.
  UIMenusPanel* menu = UIMenusPanel::Open();
  if (menu == nullptr || !UIManager::HasInstance()) return;
  if (auto* hall = UIManager::Instance()->GetUI<HallPanel>(ClientFramework::UIType::UIHall)) {
    if (Platform::SceneObject* button = hall->GetMenuIcon()) menu->SetMenusBtnTrans(*button);
  }
}

void HallFeatureLinks::OpenProfile() { (void)UIProfilePanel::Open(); }

// Takes the fallback's answer, which is false, so clubs stay locked with the features installed
// too.
bool HallFeatureLinks::ClubsUnlocked() { return IHallScreenLinks::Fallback().ClubsUnlocked(); }

bool HallRewardDisplayLinks::IsBlockerShowing() const {
  using ClientFramework::UIManager;
  return UIManager::HasInstance() && UIManager::Instance()->IsShowing(ClientFramework::UIType::UIMaskEmpty);
}

void HallRewardDisplayLinks::ShowBlocker() { GameZone::ShowUIMaskEmpty(); }

void HallRewardDisplayLinks::CloseBlocker() { GameZone::CloseUIMaskEmpty(); }

// The clubs view stays locked in this build: the unlock is only logged.
void HallRewardDisplayLinks::UnlockClubsView() { IRewardDisplayLinks::Fallback().UnlockClubsView(); }

// The objects are static because the slots are given bare pointers to them. Call this before the
// hall panel is created: it makes its views once, so a later install would leave the plain ones in
// place.
void InstallHallScreenFeatures() {
  static HallFeatureViews views;
  static HallFeatureLinks links;
  static HallRewardDisplayLinks display;
  HallHostedViews::Install(&views);
  HallScreenLinks::Install(&links);
  RewardDisplayLinks::Install(&display);
}

}  // namespace Hall
