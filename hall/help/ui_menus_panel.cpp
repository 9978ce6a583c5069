/*
 * Runs the hall menu: OnCreate picks one of two content layouts and connects its buttons to the
 * Click methods, which open a screen directly or through a function in Slots. The slots are static
 * and read at the moment of the click, so a screen may be registered after the menu was made.
 * HideHallAndMenu and ShowHallAndMenu are a pair, and both do nothing outside the hall or without
 * a UI manager.
 */
#include "hall/help/ui_menus_panel.h"

#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_type.h"
#include "hall/boot/game_assets.h"
#include "hall/help/ui_game_help_panels.h"
#include "hall/login/account/ui_account_panels.h"
#include "hall/userdata/data_manager.h"
#include "hall/userdata/user_info.h"
#include "hall/zone/game_zone.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"

namespace Hall {
namespace {

using ClientFramework::UIManager;
using ClientFramework::UIType;

// Calling an empty std::function throws, so an unfilled slot is logged instead.
void Run(const std::function<void()>& screen, const char* name) {
  if (screen) {
    screen();
  } else {
    Platform::Log::Info("UIMenusPanel", name, " is not part of this build yet");
  }
}

}  // namespace

UIMenusPanel::Screens& UIMenusPanel::Slots() {
  static Screens screens;
  return screens;
}

UIMenusPanel::UIMenusPanel() {
  uiCfg.package = GameAssets::Package_Hall();
  uiCfg.location = kLocation;
  uiCfg.uiLayer = ClientFramework::UILayer::PopLayer;
}

UIMenusPanel* UIMenusPanel::Open() {
  return UIManager::HasInstance() ? UIManager::Instance()->ShowUI<UIMenusPanel>(UIType::UIMenus) : nullptr;
}

void UIMenusPanel::OnCreate() {
  const char* shown = WithGifts ? "ContentGifts" : "ContentNoGifts";
  for (const char* name : {"ContentGifts", "ContentNoGifts"}) {
    // The string_view makes this compare the characters, not the two pointers.
    if (Platform::SceneObject* content = GetChildGo(name)) content->SetActive(std::string_view(name) == shown);
  }
  _content = GetChildGo(shown);
  const std::string menus = std::string(shown) + "/Menus/";
  const std::pair<const char*, void (UIMenusPanel::*)()> buttons[] = {
      {"SettingsBtn", &UIMenusPanel::ClickSettings}, {"HelpBtn", &UIMenusPanel::ClickHelp},
      {"AccountBtn", &UIMenusPanel::ClickAccount},   {"HowPlayBtn", &UIMenusPanel::ClickHowPlay},
      {"NativeBtn", &UIMenusPanel::ClickNative}};
  for (const auto& [name, click] : buttons) {
    if (auto* button = GetChild<Platform::Button>(menus + name)) {
      button->onClick().AddListener([this, click = click] { (this->*click)(); });
    }
  }
  if (auto* close = GetChild<Platform::Button>("CloseBtn")) close->onClick().AddListener([this] { Close(); });
}

// Works in screen pixels to find the distance, then turns it back into design units to move the
// content. It needs the content found in OnCreate and does nothing without it.
void UIMenusPanel::SetMenusBtnTrans(const Platform::SceneObject& button) {
  Platform::SceneObject* content = _content.Get();
  if (content == nullptr) return;
  // Screen pixels (y down) per design unit, from the button itself.
  const Platform::Rect pressed = button.transform().ScreenRect();
  const float height = button.transform().rect().height;
  // Both heights take part in divisions below, the second through pixelsPerUnit, so neither may be
  // zero.
  if (height <= 0.0f || pressed.height <= 0.0f) return;
  const float pixelsPerUnit = pressed.height / height;
  // The content's reference point goes half the button's height plus
  // DownerPosY below the button's centre.
  const float wantedY = pressed.center().y + (height * 0.5f + DownerPosY) * pixelsPerUnit;
  const Platform::Rect shown = content->transform().ScreenRect();
  // The pivot counts from the bottom and the screen from the top, hence 1 minus it: a pivot of 1
  // is the top edge.
  const float pivotY = shown.y + shown.height * (1.0f - content->transform().pivot().y);
  const Platform::Vector2 at = content->transform().anchoredPosition();
  // Anchored y grows upwards, so moving down subtracts: from 400 to 460 pixels at 2 per unit
  // lowers the content by 30.
  content->transform().SetAnchoredPosition({at.x, at.y - (wantedY - pivotY) / pixelsPerUnit});
}

void UIMenusPanel::ClickSettings() { Run(Slots().settings, "the settings dialog"); }

void UIMenusPanel::ClickHelp() {
  UIGameHelpPanel::Open();
  HideHallAndMenu();
}

void UIMenusPanel::ClickAccount() {
  if (UserInfo::Instance().UserHasRegister()) {
    // Switching accounts: a sign-in reloads the user data.
    (void)ShowSignIn(false, [] { DataManager::Instance().Init({}); });
  } else if (UIManager::HasInstance()) {
    UIManager::Instance()->ShowUI<UIAccountNewPanel>(UIType::UIAccountNew);
  }
}

void UIMenusPanel::ClickHowPlay() {
  Run(Slots().howToPlay, "how to play");
  HideHallAndMenu();
}

void UIMenusPanel::ClickNative() { Run(Slots().nativeTest, "the device test screen"); }

void UIMenusPanel::HideHallAndMenu() {
  if (!GameZone::InHall() || !UIManager::HasInstance()) return;
  UIManager::Instance()->Close(UIType::UIHall);
  UIManager::Instance()->Close(UIType::UIMenus);
}

void UIMenusPanel::ShowHallAndMenu() {
  if (!GameZone::InHall() || !UIManager::HasInstance()) return;
  // The hall panel is shown only if the manager has one; the menu goes through Open either way.
  if (auto* hall = UIManager::Instance()->GetUI<ClientFramework::BasePanel>(UIType::UIHall)) hall->Show(false);
  Open();
}

}  // namespace Hall
