/*
 * Builds the hall's top bar, bottom bar and view row from the layout and keeps them in step.
 * OnCreate sizes the bars, sets them up, creates the views and then subscribes to events. A switch
 * arrives as a HallViewScroll event, and its handler updates uiTypeNow, the top bar, the row and
 * the tab highlight together. GameStart and SwitchLobbyViewNoAnimation set the same state
 * directly, without raising the event.
 */
#include "hall/screen/hall_panel.h"

#include <string>

#include "framework/event_ids.h"
#include "framework/ui/ui_manager.h"
#include "framework/uni_event.h"
#include "hall/boot/game_assets.h"
#include "hall/screen/daily_ad_diamond_system.h"
#include "hall/screen/hall_clubs_panel.h"
#include "hall/screen/hall_gifts_panel.h"
#include "hall/screen/hall_gifts_panel_drop_game_standalone.h"
#include "hall/screen/hall_hosted_views.h"
#include "hall/screen/hall_lobby_panel.h"
#include "hall/screen/hall_screen_links.h"
#include "hall/userdata/data_manager.h"
#include "hall/zone/game_zone.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace Hall {
namespace {

using ClientFramework::Callback;
using ClientFramework::GameEventType;
using ClientFramework::UniEvent;

constexpr std::string_view kTag = "HallPanel";

// Results and gifts have a second layout for the standalone drop game. MakeView tests the same
// flag for the gifts class, so layout and class have to be changed together.
const char* ViewLayout(EHallViews type) {
  const bool standalone = GameZone::IsDropGameStandalone();
  switch (type) {
    case EHallViews::Results: return standalone ? "UIHallResultsDropGameStandalone" : "UIHallResults";
    case EHallViews::Lobby: return "UIHallLobby";
    case EHallViews::Gifts: return standalone ? "UIHallGiftsDropGameStandalone" : "UIHallGifts";
    case EHallViews::Clubs: return "UIHallClubs";
    default: return "";
  }
}

// The bottom bar of the colour scheme: "BottomNoCatalogs", or with the
// scheme's suffix for the second scheme.
std::string BottomBarName() { return GameZone::IsHallColorType1() ? "BottomNoCatalogs1" : "BottomNoCatalogs"; }

}  // namespace

HallPanel::HallPanel() {
  uiCfg.package = GameAssets::Package_Hall();
  uiCfg.location = kLocation;
  uiCfg.uiLayer = ClientFramework::UILayer::SceneLayer;
}

// Does nothing if OnCreate never subscribed, because Subscribe compares against _subscribed first.
HallPanel::~HallPanel() { Subscribe(false); }

// The order matters: bottomContent must be initialised before CreateViews asks it for tabs and
// their red points, and the listeners come last, so a scroll event finds the views already built.
void HallPanel::OnCreate() {
  UIAdaption();
  if (Platform::SceneObject* top = GetChildGo("Top")) topContent.Init(*top);
  const std::string bottomName = BottomBarName();
  // Both bars may exist in the layout; the one that doesn't match the colour scheme is switched
  // off.
  for (const char* name : {"BottomNoCatalogs", "BottomNoCatalogs1"}) {
    if (Platform::SceneObject* bar = GetChildGo(name)) bar->SetActive(bottomName == name);
  }
  if (Platform::SceneObject* bar = GetChildGo(bottomName)) bottomContent.Init(*bar, GameZone::IsDropGameStandalone());
  CreateViews();
  Subscribe(true);
}

// Grows both bars and shrinks and shifts the view row by the amounts from HallScreenAdaption. The
// sizes are added to the current ones, so a second call on the same layout would grow the bars
// again. If one of the three objects is absent nothing is resized and the static sizes keep their
// earlier values.
void HallPanel::UIAdaption() {
  Platform::SceneObject* top = GetChildGo("Top");
  Platform::SceneObject* view = GetChildGo("Middle");
  Platform::SceneObject* bottom = GetChildGo(BottomBarName());
  if (top == nullptr || view == nullptr || bottom == nullptr) {
    Platform::Log::Error(kTag, "the hall layout lacks Top, Middle or ", BottomBarName());
    return;
  }
  const float topBase = top->transform().sizeDelta().y;
  const float bottomBase = bottom->transform().sizeDelta().y;
  // The row's sizeDelta is taken as relative to the full UI height, so the height is added back: a
  // sizeDelta of -400 on a height of 2208 gives 1808.
  const float viewBase = view->transform().sizeDelta().y + static_cast<float>(ClientFramework::UIManager::Height);
  const HallScreenAdaption adaption = HallScreenAdaption::For(ClientFramework::UIManager::Height);
  if (GameZone::DEBUG) {
    Platform::Log::Error(kTag, "TopOffest: ", adaption.top, ",   BottomOffest:", adaption.bottom);
  }
  const auto grow = [](Platform::SceneObject& bar, int by) {
    const Platform::Vector2 size = bar.transform().sizeDelta();
    bar.transform().SetSizeDelta({size.x, size.y + static_cast<float>(by)});
  };
  grow(*top, adaption.top);
  grow(*bottom, adaption.bottom);
  // The same helper shrinks the row through a negative amount. At a UI height of 2308 the extra is
  // 100, so the top grows by 62, the bottom by 38 and the row loses 100.
  grow(*view, -adaption.viewShrink);
  const Platform::Vector2 at = view->transform().anchoredPosition();
  // Subtracting from y moves the row down; with 62 and 38 that is (62 - 38) / 2 = 12 units, which
  // keeps it between the unequally grown bars.
  view->transform().SetAnchoredPosition({at.x, at.y - static_cast<float>(adaption.viewDown)});
  TopSize = topBase + static_cast<float>(adaption.top);
  BottomSize = bottomBase + static_cast<float>(adaption.bottom);
  ViewSize = viewBase - static_cast<float>(adaption.viewShrink);
  if (GameZone::DEBUG) Platform::Log::Error(kTag, "View:", ViewSize, " - ", view->transform().anchoredPosition().y);
}

std::unique_ptr<UIBaseItem> HallPanel::MakeView(EHallViews type) {
  switch (type) {
    case EHallViews::Results: return HallHostedViews::Get().CreateResultsView();
    case EHallViews::Lobby: return std::make_unique<HallLobbyPanel>();
    case EHallViews::Gifts:
      if (GameZone::IsDropGameStandalone()) return std::make_unique<HallGiftsPanelDropGameStandalone>();
      return std::make_unique<HallGiftsPanel>();
    case EHallViews::Clubs: return std::make_unique<HallClubsPanel>();
    default: return nullptr;
  }
}

// Loads, makes and instantiates each view in tab row order. One view failing is logged and the
// rest are still built.
void HallPanel::CreateViews() {
  Platform::SceneObject* row = GetChildGo("Middle/Views");
  if (row == nullptr) {
    Platform::Log::Error(kTag, "the hall layout has no Middle/Views");
    return;
  }
  auto& loader = ClientFramework::UIManager::Instance()->LayoutLoader();
  std::vector<std::pair<EHallViews, UIBaseItem*>> order;
  for (EHallViews type : NoCatalogsViewTypes) {
    auto layout = loader.Load(uiCfg.package, ViewLayout(type));
    // The view object is made only once its layout has loaded; otherwise the load's status is
    // carried into `made` and logged below.
    std::unique_ptr<UIBaseItem> view = layout ? MakeView(type) : nullptr;
    auto made = view ? layout.value()->Instantiate(row) : Platform::Result<Platform::SceneObject*>(layout.status());
    if (!made) {
      Platform::Log::Error(kTag, "view ", ViewName(type), " not built: ", made.status().message());
      // A null entry holds the failed view's place in the row. It gets no entry in _views, so
      // View() returns null for it.
      order.emplace_back(type, nullptr);
      continue;
    }
    HallBottomTabItem* tab = bottomContent.Tab(type);
    view->UIInit(*made.value(), tab != nullptr ? &tab->RedPoint() : nullptr);
    if (type == EHallViews::Results && GameZone::IsDropGameStandalone()) {
      _standaloneEvents = std::make_unique<HallStandaloneEventPage>(*made.value(), tab != nullptr ? &tab->RedPoint() : nullptr);
    }
    // The row receives plain pointers while _views owns the objects, so an entry must not be
    // dropped from _views while viewContent still uses it.
    order.emplace_back(type, view.get());
    _views[type] = std::move(view);
  }
  viewContent.Init(*row, order, ViewWidth, static_cast<float>(ClientFramework::UIManager::Height));
}

// Uses find rather than operator[], which would insert a null entry that HandleLoginOff would then
// dereference.
UIBaseItem* HallPanel::View(EHallViews type) const {
  auto found = _views.find(type);
  return found != _views.end() ? found->second.get() : nullptr;
}

// Refreshes the top bar, then starts each built view in the order of NoCatalogsViewGameStartSort.
// Only a login or a changed account goes on to reset the view shown.
void HallPanel::GameStart(EGameStartType startType) {
  DailyAdDiamondSystem::Instance().Init();
  topContent.UpdateAll();
  topContent.UpdateUserInfoData();
  for (EHallViews type : NoCatalogsViewGameStartSort) {
    if (UIBaseItem* view = View(type)) view->GameStart(startType);
    // The event page sits on the results layout but is not a view in _views, so it has to be
    // started separately, right after that view.
    if (type == EHallViews::Results && _standaloneEvents) _standaloneEvents->GameStart(startType);
  }
  // The hall is drawn: the start's covers go, unless the tutorial table
  // comes next.
  if (!DataManager::Instance().NoviceGuide()) {
    GameZone::CloseUILoading();
    GameZone::CloseUIMaskEmpty();
    GameZone::CloseUIMaskRunning();
  }
  // A new session starts on the lobby; a start within one keeps the view.
  if (startType != EGameStartType::Login && startType != EGameStartType::UserExchanged) return;
  // Sets the default view directly, with no HallViewScroll event, so no tab switch is logged.
  // HallResultsTab allows for this by resetting itself in its own GameStart.
  uiTypeNow = static_cast<int>(DefaultView);
  topContent.nowView = DefaultView;
  topContent.CheckShowOrHide();
  bottomContent.Highlight(DefaultView);
  viewContent.HallViewScroll(DefaultView, false);
}

void HallPanel::BackFromGame() {
  // The view shown before the match stays; the balances may have changed
  // (a reward flight counts them up on its own).
  topContent.UpdateAll();
}

// Makes the same changes as HandleHallViewScroll for the lobby, but passes false to the row's
// scroll and neither raises the event nor logs a tab switch.
void HallPanel::SwitchLobbyViewNoAnimation() {
  uiTypeNow = static_cast<int>(EHallViews::Lobby);
  topContent.nowView = EHallViews::Lobby;
  topContent.CheckShowOrHide();
  bottomContent.Highlight(EHallViews::Lobby);
  viewContent.HallViewScroll(EHallViews::Lobby, false);
}

// Only raises the event; this panel's own state changes when HandleHallViewScroll receives it.
void HallPanel::SwitchView(EHallViews view) { UniEvent::Run<int>(GameEventType::HallViewScroll, static_cast<int>(view)); }

void HallPanel::HandleHallViewScroll(int type) {
  const auto view = static_cast<EHallViews>(type);
  // Rejects a value that names no built view before any state changes, so the bars never point at
  // a view that failed to load.
  if (View(view) == nullptr) return;
  uiTypeNow = type;
  topContent.nowView = view;
  topContent.CheckShowOrHide();
  viewContent.HallViewScroll(view, true);
  bottomContent.Highlight(view);
  if (GameZone::DEBUG) Platform::Log::Warning(kTag, "nowScroll ViewTypeName: ", ViewName(view));
  HallScreenLinks::Get().LogEvent(SwitchedTabEvent(view));
}

// Feeds the pointer to the view row every frame, converted from screen to world to panel
// coordinates.
void HallPanel::OnUpdate() {
  Platform::RectTransform* rect = RectTrans();
  if (rect == nullptr) return;
  Platform::Engine& engine = Platform::Engine::Current();
  const Platform::Input& input = engine.input();
  // The pointer in the panel's units, from its bottom left corner.
  const Platform::Vector3 local =
      rect->InverseTransformPoint(Platform::Vector3(engine.scene().ScreenToWorld(input.pointerPosition())));
  const Platform::Vector2 size = rect->size();
  const Platform::Vector2 pivot = rect->pivot();
  // The local point is measured from the pivot, so size times pivot moves the origin to the
  // corner. With a width of 1242 and a pivot of 0.5, a local x of -621 becomes 0 and 0 becomes
  // 621.
  const Platform::Vector2 fromBottomLeft{local.x + size.x * pivot.x, local.y + size.y * pivot.y};
  // Whether a swipe may begin is asked only on the frame the pointer goes down; on other frames
  // the last argument is false without the check being made.
  viewContent.Swipe(input.pointerDownThisFrame(), input.pointerHeld(), fromBottomLeft,
                    input.pointerDownThisFrame() && HallViewContent::UIAndPopAndTipCan());
}

// Adds or removes all three listeners as one set. The early return makes repeated calls harmless,
// so nothing is registered twice.
void HallPanel::Subscribe(bool on) {
  if (on == _subscribed) return;
  _subscribed = on;
  // One list of events serves both directions, so an added listener can't be left out of the
  // removal. The argument types are deduced from the callback.
  const auto both = [on]<typename... A>(ClientFramework::EventId id, Callback<A...> callback) {
    if (on) {
      (void)UniEvent::AddListener<A...>(id, callback);
    } else {
      (void)UniEvent::RemoveListener<A...>(id, callback);
    }
  };
  both(GameEventType::HallViewScroll, Callback<int>::Bind<&HallPanel::HandleHallViewScroll>(this));
  both(GameEventType::UserDataUpdate, Callback<>::Bind<&HallPanel::HandleUserDataUpdate>(this));
  both(GameEventType::LoginOff, Callback<>::Bind<&HallPanel::HandleLoginOff>(this));
}

void HallPanel::HandleUserDataUpdate() { topContent.UpdateUserInfoData(); }

void HallPanel::HandleLoginOff() {
  // No null check is needed, since CreateViews stores only views that were built.
  for (auto& [type, view] : _views) view->LoginOff();
}

}  // namespace Hall
