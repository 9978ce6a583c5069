/*
 * Connects the dialog's widgets to their handlers and redraws its switches from the state
 * SoundManager holds. OnCreate keeps references to the objects whose visibility changes later and
 * attaches the click listeners; OnShow refreshes the rows and starts the opening animation. The
 * sound and music handlers change the service, redraw, then broadcast the new state as an event.
 * Play on and close both end in CloseAndResume, directly or as the closing animation's callback,
 * while end now only closes and opens the next dialog.
 */
#include "hall/settings/ui_settings_in_game_panel.h"

#include "framework/event_ids.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_type.h"
#include "framework/uni_event.h"
#include "hall/settings/settings_links.h"
#include "hall/sound/sound_manager.h"
#include "hall/boot/game_assets.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

namespace Hall {

namespace {

using ClientFramework::GameEventType;
using ClientFramework::UniEvent;

// Does nothing without a UI manager; CloseAndResume still sends its event in that case.
void CloseSelf() {
  if (ClientFramework::UIManager::HasInstance())
    ClientFramework::UIManager::Instance()->Close(ClientFramework::UIType::UISettingsInGame);
}

// A reference that no longer resolves, or was never set, is skipped, so callers need no check of
// their own.
void SetActive(Platform::Ref<Platform::SceneObject>& object, bool active) {
  if (Platform::SceneObject* go = object.Get()) go->SetActive(active);
}

}  // namespace

UISettingsInGamePanel::UISettingsInGamePanel() {
  uiCfg.package = GameAssets::Package_Hall();
  uiCfg.location = kLocation;
  uiCfg.uiLayer = ClientFramework::UILayer::PopLayer;
}

void UISettingsInGamePanel::OnCreate() {
  items.Bind(
      panelGo.Get(), [this] { ClickSound(); }, [this] { ClickMusic(); }, [this] { ClickVibration(); });
  // A missing child leaves its reference unset, and SetActive later passes over it.
  const auto find = [this](const char* path, Platform::Ref<Platform::SceneObject>& into) {
    if (Platform::SceneObject* go = GetChildGo(path)) into = *go;
  };
  find("Content/HowPlayBtn", cmnHowPlayBtnGo);
  find("Content/GuideHowPlayBtn", guideGo);
  find("Content/TimeTip", timeTipGo);
  find("Content/Time", timeGo);
  // The listener copies the member pointer, because the parameter is gone by the time a click
  // arrives. A path without a Button is skipped.
  const auto wire = [this](const char* path, void (UISettingsInGamePanel::*click)()) {
    if (auto* button = GetChild<Platform::Button>(path))
      button->onClick().AddListener([this, click] { (this->*click)(); });
  };
  wire("Content/HowPlayBtn", &UISettingsInGamePanel::ClickHowPlay);
  wire("Content/GuideHowPlayBtn", &UISettingsInGamePanel::ClickGuideHowPlay);
  wire("Content/EndNowBtn", &UISettingsInGamePanel::ClickEndNow);
  wire("Content/PlayOnBtn", &UISettingsInGamePanel::ClickPlayOn);
  wire("Content/CloseBtn", &UISettingsInGamePanel::ClickClose);
  visibleAnimation.UIInit(GetChild<Platform::Graphic>("Mask"), GetChildGo("Content"));
}

void UISettingsInGamePanel::OnShow() {
  // Each show starts without the time, so SetTime has to come after it to be seen. The stored text
  // is untouched and TimeText still returns it.
  SetActive(timeGo, false);
  // The flags may have changed since the last show, for instance through the hall's settings
  // dialog, which uses the same service.
  items.ShowSwitches();
  visibleAnimation.ShowAnimation();
}

void UISettingsInGamePanel::SetNoviceGuide(bool guide, bool hasTime) {
  isGuide = guide;
  SetActive(cmnHowPlayBtnGo, !guide);
  SetActive(guideGo, guide);
  SetActive(timeTipGo, hasTime);
}

// The text is kept before the label is looked up, so TimeText reports it even when the layout has
// no such label.
void UISettingsInGamePanel::SetTime(const std::string& text) {
  _timeText = text;
  if (auto* label = GetChild<Platform::Text>("Content/Time/Text")) label->SetText(text);
  SetActive(timeGo, true);
}

void UISettingsInGamePanel::ClickSound() {
  SoundManager* sound = SoundManager::Instance();
  if (sound != nullptr) sound->SoundState();
  items.ShowSwitches();
  // Sent after the flip, so listeners get the new state: a click while sound is on sends false.
  // Without the service it is also false.
  UniEvent::Run<bool>(GameEventType::GameSettingsPanelClickSound, sound != nullptr && sound->SoundEnable);
}

void UISettingsInGamePanel::ClickMusic() {
  SoundManager* sound = SoundManager::Instance();
  if (sound != nullptr) {
    if (sound->MusicEnable) {
      sound->DisableMusic();
    } else if (!PackageName.empty() && !MusicLocation.empty()) {
      // Needs both names. If only one is set, the branch below still turns the switch on and
      // stores it, but starts no clip.
      sound->EnableMusic(PackageName, MusicLocation);
    } else {
      sound->EnableMusic();
    }
  }
  items.ShowSwitches();
  UniEvent::Run<bool>(GameEventType::GameSettingsPanelClickMusic, sound != nullptr && sound->MusicEnable);
}

// Unlike sound and music, this change is not broadcast.
void UISettingsInGamePanel::ClickVibration() {
  if (SoundManager* sound = SoundManager::Instance()) sound->VibrationState();
  items.ShowSwitches();
}

void UISettingsInGamePanel::ClickHowPlay() { SettingsLinks::Get().ShowHowPlay(false); }

void UISettingsInGamePanel::ClickGuideHowPlay() {
  SettingsLinks::Get().ShowHowPlay(false);
  // Once seen, the tutorial's button gives way to the normal one.
  SetActive(guideGo, false);
  SetActive(cmnHowPlayBtnGo, true);
}

void UISettingsInGamePanel::ClickEndNow() {
  // Closes without CloseAndResume, since GamePause false sent here would resume the match behind
  // the confirmation.
  CloseSelf();
  SettingsLinks::Get().ShowEndNow();
}

void UISettingsInGamePanel::ClickPlayOn() { CloseAndResume(); }

void UISettingsInGamePanel::ClickClose() {
  visibleAnimation.CloseAnimation([this] { CloseAndResume(); });
}

void UISettingsInGamePanel::CloseAndResume() {
  // The close request goes first, so listeners of the resume event run after it.
  CloseSelf();
  UniEvent::Run<bool>(GameEventType::GamePause, false);
}

}  // namespace Hall
