/*
 * Draws the switch rows purely from SoundManager's flags; a click never flips a row by itself.
 * Bind passes each click to the owning dialog's handler, which changes the service and then calls
 * ShowSwitches to bring the looks back in line.
 */
#include "hall/settings/ui_settings_item.h"

#include "hall/sound/sound_manager.h"
#include "platform/ui/button.h"

namespace Hall {

void UISettingsItem::Bind(Platform::SceneObject* row, std::function<void()> onClick) {
  if (row == nullptr) return;
  if (Platform::SceneObject* on = row->Find("On")) _onGo = *on;
  if (Platform::SceneObject* off = row->Find("Off")) _offGo = *off;
  if (auto* button = row->GetComponent<Platform::Button>()) button->onClick().AddListener(std::move(onClick));
}

// Sets both looks every time, so they stay opposite whatever the layout started with.
void UISettingsItem::Enable(bool on) {
  _on = on;
  if (Platform::SceneObject* onGo = _onGo.Get()) onGo->SetActive(on);
  if (Platform::SceneObject* offGo = _offGo.Get()) offGo->SetActive(!on);
}

void UISettingsItems::Bind(Platform::SceneObject* panel, std::function<void()> sound, std::function<void()> music,
                           std::function<void()> vibration) {
  // A null panel yields null rows, which UISettingsItem::Bind ignores.
  const auto row = [panel](const char* path) { return panel != nullptr ? panel->Find(path) : nullptr; };
  soundItem.Bind(row("Content/SoundItem"), std::move(sound));
  musicItem.Bind(row("Content/MusicItem"), std::move(music));
  vibrationItem.Bind(row("Content/VibrationItem"), std::move(vibration));
}

void UISettingsItems::ShowSwitches() {
  // Without the service all three rows show off, although its flags default to on.
  const SoundManager* sound = SoundManager::Instance();
  soundItem.Enable(sound != nullptr && sound->SoundEnable);
  musicItem.Enable(sound != nullptr && sound->MusicEnable);
  vibrationItem.Enable(sound != nullptr && sound->VibrateEnable);
}

}  // namespace Hall
