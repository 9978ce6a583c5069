/*
 * Runs the hall's settings dialog on top of SoundManager, which owns and stores the switch state.
 * OnCreate binds the rows and buttons once, and OnShow redraws the rows before the opening
 * animation. Each switch handler changes the service first and then redraws from it, so the rows
 * show what the service really holds.
 */
#include "hall/settings/ui_settings_panel.h"

#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_type.h"
#include "hall/boot/game_assets.h"
#include "hall/sound/sound_manager.h"
#include "hall/zone/game_zone.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"

namespace Hall {

UISettingsPanel::UISettingsPanel() {
  uiCfg.package = GameAssets::Package_Hall();
  uiCfg.location = kLocation;
  uiCfg.uiLayer = ClientFramework::UILayer::PopLayer;
}

void UISettingsPanel::OnCreate() {
  items.Bind(
      panelGo.Get(), [this] { ClickSound(); }, [this] { ClickMusic(); }, [this] { ClickVibration(); });
  // Buttons missing from the layout are skipped; the member pointer is copied into the listener,
  // which outlives this call.
  const auto wire = [this](const char* path, void (UISettingsPanel::*click)()) {
    if (auto* button = GetChild<Platform::Button>(path)) button->onClick().AddListener([this, click] { (this->*click)(); });
  };
  wire("Content/TermsBtn", &UISettingsPanel::ClickTermsOfUse);
  wire("Content/PrivacyBtn", &UISettingsPanel::ClickPrivacyPolicy);
  wire("Content/CloseBtn", &UISettingsPanel::ClickClose);
  visibleAnimation.UIInit(GetChild<Platform::Graphic>("Mask"), GetChildGo("Content"));
}

void UISettingsPanel::OnShow() {
  items.ShowSwitches();
  visibleAnimation.ShowAnimation();
}

void UISettingsPanel::ClickSound() {
  if (SoundManager* sound = SoundManager::Instance()) sound->SoundState();
  items.ShowSwitches();
}

void UISettingsPanel::ClickMusic() {
  if (SoundManager* sound = SoundManager::Instance()) {
    if (sound->MusicEnable) {
      sound->DisableMusic();
    } else {
      // Names the clip explicitly, because EnableMusic without arguments would only set and store
      // the switch.
      sound->EnableMusic(GameAssets::Package_Hall(), SoundManager::kHallMusic);
    }
  }
  items.ShowSwitches();
}

void UISettingsPanel::ClickVibration() {
  if (SoundManager* sound = SoundManager::Instance()) sound->VibrationState();
  items.ShowSwitches();
}

void UISettingsPanel::ClickTermsOfUse() { GameZone::ClickTermsOfUse(); }

void UISettingsPanel::ClickPrivacyPolicy() { GameZone::ClickPrivacyPolicy(); }

void UISettingsPanel::ClickClose() {
  // The callback captures nothing and closes by panel type through the manager, so it does not
  // depend on this object still being there.
  visibleAnimation.CloseAnimation([] {
    if (ClientFramework::UIManager::HasInstance())
      ClientFramework::UIManager::Instance()->Close(ClientFramework::UIType::UISettings);
  });
}

}  // namespace Hall
