/*
 * Shows the hall's player labels, tabs, lobby, results and gift tile from one layout. OnCreate
 * looks the children up by path, and a missing one leaves its part out instead of failing. Tab
 * taps do not switch views directly: they raise HallViewScroll, which the panel itself listens to.
 * FillPlayer refreshes the labels and is shared by OnShow, GameStart and BackFromGame. The opener
 * at the end makes this panel the fallback that IHallPanelOpener hands out.
 */
#include "hall/boot/ui_hall_stand_in_panel.h"

#include <string>

#include "framework/event_ids.h"
#include "framework/ui/ui_manager.h"
#include "framework/uni_event.h"
#include "framework/ui/ui_type.h"
#include "hall/boot/game_assets.h"
#include "hall/hallscene/hall_panel_opener.h"
#include "hall/leaderboard/activity_entrance_list.h"
#include "hall/leaderboard/leaderboard_system.h"
#include "hall/login/account/ui_account_panels.h"
#include "hall/text/number_expand.h"
#include "hall/userdata/data_manager.h"
#include "hall/userdata/user_info.h"
#include "hall/zone/game_zone.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Hall {

namespace {
using ClientFramework::Callback;
using ClientFramework::GameEventType;
using ClientFramework::UniEvent;
// The hall's view types (EHallViews) the tabs switch between.
constexpr int kResultsView = 1;
constexpr int kLobbyView = 2;
constexpr int kGiftsView = 5;
}  // namespace

UIHallStandInPanel::UIHallStandInPanel() {
  uiCfg.package = GameAssets::Package_Hall();
  uiCfg.location = kLocation;
  uiCfg.uiLayer = ClientFramework::UILayer::SceneLayer;
}

// OnDestory leaves the subscription in place, so it ends here, and only if adding it worked.
UIHallStandInPanel::~UIHallStandInPanel() {
  if (_listening)
    (void)UniEvent::RemoveListener<int>(GameEventType::HallViewScroll,
                                        Callback<int>::Bind<&UIHallStandInPanel::HandleViewScroll>(this));
}

void UIHallStandInPanel::OnCreate() {
  if (Platform::SceneObject* lobby = GetChildGo("Lobby")) _lobby = std::make_unique<HallLobbyView>(*lobby);
  if (Platform::SceneObject* results = GetChildGo("Results")) _results = std::make_unique<HallResultsView>(*results);
  if (Platform::SceneObject* tile = GetChildGo("Gifts/LeaderboardGame"))
    _leaderboardTile = std::make_unique<HallGiftLeaderboardGameItem>(*tile);
  const std::pair<const char*, int> tabs[] = {{"Tabs/ResultsTab", kResultsView}, {"Tabs/LobbyTab", kLobbyView},
                                              {"Tabs/GiftsTab", kGiftsView}};
  for (const auto& [path, view] : tabs) {
    if (auto* tab = GetChild<Platform::Button>(path)) {
      // Captures the view number by value, because the loop's variables are gone by the time of a
      // tap.
      tab->onClick().AddListener([view] { UniEvent::Run<int>(GameEventType::HallViewScroll, view); });
    }
  }
  _listening = UniEvent::AddListener<int>(GameEventType::HallViewScroll,
                                          Callback<int>::Bind<&UIHallStandInPanel::HandleViewScroll>(this))
                   .ok();
  if (auto* account = GetChild<Platform::Button>("Content/AccountBtn")) {
    account->onClick().AddListener([] {
      using ClientFramework::UIManager;
      if (UIManager::HasInstance()) {
        (void)UIManager::Instance()->ShowUI<UIAccountNewPanel>(ClientFramework::UIType::UIAccountNew);
      }
    });
  }
  // Makes a setter that puts a fixed prefix before the value: the Level one, given "7", shows
  // "Level 7". It holds a Ref, so a text that is missing now or gone later turns the call into a
  // no-op.
  const auto label = [this](const char* path, std::string prefix) {
    Platform::Text* text = GetChild<Platform::Text>(path);
    Platform::Ref<Platform::Text> ref = text != nullptr ? Platform::Ref<Platform::Text>(*text) : Platform::Ref<Platform::Text>();
    return [ref, prefix = std::move(prefix)](const std::string& value) {
      if (Platform::Text* shown = ref.Get()) shown->SetText(prefix + value);
    };
  };
  AssetCounterAnimation::View view;
  view.credits = label("Content/Credits", "Credits ");
  view.diamond = label("Content/Diamonds", "Diamonds ");
  const auto level = label("Content/Level", "Level ");
  view.exp = [level](int shownLevel, float, int) { level(std::to_string(shownLevel)); };
  _counters = std::make_unique<AssetCounterAnimation>(std::move(view));
}

void UIHallStandInPanel::OnDestory() { _counters.reset(); }

void UIHallStandInPanel::OnShow() {
  FillPlayer();
  // The boards start with the hall and follow each new entrance list.
  LeaderboardSystem::Instance().Init();
  ActivityEntranceList::Instance().FetchEntranceList();
}

// The labels are refreshed for every start type, while the lobby depends on it: Login, DayUpdate
// and UserExchanged call DrawGamesList(), OnEnterGameRequestBaseDta just calls RemoveVanished(),
// and None and Register leave the lobby as it is.
void UIHallStandInPanel::GameStart(EGameStartType startType) {
  FillPlayer();
  if (_lobby) {
    switch (startType) {
      case EGameStartType::Login:
      case EGameStartType::DayUpdate:
      case EGameStartType::UserExchanged:
        _lobby->DrawGamesList();
        break;
      case EGameStartType::OnEnterGameRequestBaseDta:
        _lobby->RemoveVanished();
        break;
      case EGameStartType::None:
      case EGameStartType::Register:
        break;
    }
  }
  // While NoviceGuide() is true the loading screen and the two masks are not closed here.
  if (!DataManager::Instance().NoviceGuide()) {
    GameZone::CloseUILoading();
    GameZone::CloseUIMaskEmpty();
    GameZone::CloseUIMaskRunning();
  }
}

void UIHallStandInPanel::BackFromGame() { FillPlayer(); }

// Can run without counters, since they exist only between OnCreate and OnDestory; a label missing
// from the layout is skipped.
void UIHallStandInPanel::FillPlayer() {
  const UserInfo& user = UserInfo::Instance();
  const auto set = [this](const char* path, std::string text) {
    if (auto* label = GetChild<Platform::Text>(path)) label->SetText(std::move(text));
  };
  set("Content/Name", user.UserName());
  set("Content/Id", "ID " + std::to_string(user.UserId()));
  set("Content/Bonus", "Bonus " + NumberExpand::ToCredits(user.Credits_F()));
  // Level, credits (with the bonus) and diamonds are the counters'.
  if (_counters) _counters->UpdateAll();
}

namespace {

class StandInHallOpener final : public IHallPanelOpener {
 public:
  // Null when there is no UIManager, so callers must check the result.
  IHallPanel* ShowHallPanel() override {
    using ClientFramework::UIManager;
    if (!UIManager::HasInstance()) return nullptr;
    return UIManager::Instance()->ShowUI<UIHallStandInPanel>(ClientFramework::UIType::UIHall);
  }
};

}  // namespace

IHallPanelOpener& IHallPanelOpener::Fallback() {
  // Built on the first call and kept until process exit, so callers may hold on to the returned
  // reference.
  static StandInHallOpener standIn;
  return standIn;
}

// One number decides all three views: 2 shows the lobby and hides gifts and results, while a
// number that matches none of them, such as 3, hides all three.
void UIHallStandInPanel::HandleViewScroll(int view) {
  if (Platform::SceneObject* lobby = GetChildGo("Lobby")) lobby->SetActive(view == kLobbyView);
  if (Platform::SceneObject* gifts = GetChildGo("Gifts")) gifts->SetActive(view == kGiftsView);
  if (_results) _results->SetShown(view == kResultsView);
}

}  // namespace Hall
