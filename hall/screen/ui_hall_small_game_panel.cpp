/*
 * Swaps between the hall panel and the small-game panel, and keeps the latter's diamond and credit
 * titles current. OnCreate picks one of two top bars, fits the layout to the hall's top height and
 * subscribes to the balance events. OnShow and those events lead to the same two update methods,
 * which read the totals from UserInfo, so the events only signal that something changed.
 */
#include "hall/screen/ui_hall_small_game_panel.h"

#include "framework/event_ids.h"
#include "framework/ui/ui_manager.h"
#include "framework/uni_event.h"
#include "hall/boot/game_assets.h"
#include "hall/screen/hall_panel.h"
#include "hall/text/number_expand.h"
#include "hall/userdata/user_info.h"
#include "hall/zone/game_zone.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Hall {
namespace {

using ClientFramework::Callback;
using ClientFramework::GameEventType;
using ClientFramework::UIManager;
using ClientFramework::UIType;
using ClientFramework::UniEvent;

std::string TopBarName() { return GameZone::IsHallColorType1() ? "Top1" : "Top"; }

}  // namespace

UIHallSmallGamePanel::UIHallSmallGamePanel() {
  uiCfg.package = GameAssets::Package_Hall();
  uiCfg.location = kLocation;
  uiCfg.uiLayer = ClientFramework::UILayer::SceneLayer;
}

UIHallSmallGamePanel::~UIHallSmallGamePanel() {
  // Mirrors OnCreate, which subscribes only when both titles were found. The bindings hold this,
  // so they must be removed before the panel is gone.
  if (!hasAssetsShow) return;
  (void)UniEvent::RemoveListener<bool>(GameEventType::UpdateUserDiamondUI,
                                       Callback<bool>::Bind<&UIHallSmallGamePanel::UpdateDiamonds>(this));
  (void)UniEvent::RemoveListener<bool>(GameEventType::UpdateUserCreditsUI,
                                       Callback<bool>::Bind<&UIHallSmallGamePanel::UpdateCredits>(this));
}

void UIHallSmallGamePanel::ShowHallSmallGameUI() {
  if (!UIManager::HasInstance()) return;
  (void)UIManager::Instance()->ShowUI<UIHallSmallGamePanel>(UIType::UIHallSmallGame);
  UIManager::Instance()->Close(UIType::UIHall);
}

void UIHallSmallGamePanel::CloseHallSmallGameUI() {
  if (!UIManager::HasInstance()) return;
  HallPanel* hall = UIManager::Instance()->ShowUI<HallPanel>(UIType::UIHall);
  // Without a hall panel the return steps are skipped, but the small-game panel still closes.
  if (hall != nullptr) {
    hall->BackFromGame();
    if (GameZone::IsDropGameStandalone()) hall->SwitchLobbyViewNoAnimation();
  }
  UIManager::Instance()->Close(UIType::UIHallSmallGame);
}

void UIHallSmallGamePanel::OnCreate() {
  const std::string topName = TopBarName();
  // Visits both names so that the bar not chosen is switched off, whatever state the layout left
  // it in.
  for (const char* name : {"Top", "Top1"}) {
    if (Platform::SceneObject* bar = GetChildGo(name)) bar->SetActive(topName == name);
  }
  Platform::SceneObject* top = GetChildGo(topName);
  Platform::SceneObject* view = GetChildGo("View");
  // A TopSize of 0 or less leaves the layout's own sizes in place.
  if (top != nullptr && view != nullptr && HallPanel::TopSize > 0.0f) {
    // The bar takes the hall's top height; the view gives up the difference.
    const float difference = HallPanel::TopSize - top->transform().sizeDelta().y;
    // The difference has to be taken before this line; afterwards the bar's height equals TopSize
    // and it would come out as 0.
    top->transform().SetSizeDelta({top->transform().sizeDelta().x, HallPanel::TopSize});
    const Platform::Vector2 size = view->transform().sizeDelta();
    view->transform().SetSizeDelta({size.x, size.y - difference});
    const Platform::Vector2 at = view->transform().anchoredPosition();
    // With TopSize 180 and a bar of 140 the difference is 40: a view 1600 high becomes 1560 and
    // moves down 20. With a centred pivot its bottom edge stays put and its top edge drops by 40.
    // A shorter bar gives a negative difference, and the view grows instead.
    view->transform().SetAnchoredPosition({at.x, at.y - difference / 2.0f});
  }
  if (auto* back = GetChild<Platform::Button>(topName + "/BackBtn")) back->onClick().AddListener([] { CloseHallSmallGameUI(); });
  diamondsTitle = GetChild<Platform::Text>(topName + "/Diamonds/Title");
  creditsTitle = GetChild<Platform::Text>(topName + "/Credits/Title");
  // It takes both titles: if either is missing, the panel neither subscribes nor refreshes on
  // show.
  hasAssetsShow = diamondsTitle != nullptr && creditsTitle != nullptr;
  if (!hasAssetsShow) return;
  (void)UniEvent::AddListener<bool>(GameEventType::UpdateUserDiamondUI,
                                    Callback<bool>::Bind<&UIHallSmallGamePanel::UpdateDiamonds>(this));
  (void)UniEvent::AddListener<bool>(GameEventType::UpdateUserCreditsUI,
                                    Callback<bool>::Bind<&UIHallSmallGamePanel::UpdateCredits>(this));
}

void UIHallSmallGamePanel::OnShow() {
  if (!hasAssetsShow) return;
  // Fills the titles from the current totals without waiting for a balance event.
  UpdateDiamonds(false);
  UpdateCredits(false);
}

// The event's flag is ignored: the title jumps straight to the new total, with no counting up.
void UIHallSmallGamePanel::UpdateDiamonds(bool) {
  _nowDiamonds = UserInfo::Instance().Diamond();
  if (diamondsTitle != nullptr) diamondsTitle->SetText(std::to_string(_nowDiamonds));
}

void UIHallSmallGamePanel::UpdateCredits(bool) {
  _nowCredits = UserInfo::Instance().Credits_All();
  if (creditsTitle != nullptr) creditsTitle->SetText(NumberExpand::ToCredits(_nowCredits));
}

}  // namespace Hall
