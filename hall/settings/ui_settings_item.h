#pragma once
// One switch row of the settings dialogs: its children "On" and "Off" are
// the two looks, and a click on the row's button runs `onClick`.

#include <functional>

#include "platform/core/object.h"
#include "platform/core/scene_object.h"

namespace Hall {

class UISettingsItem {
 public:
  // Binds the row object (none leaves the item inert); a Button on it runs
  // the click.
  void Bind(Platform::SceneObject* row, std::function<void()> onClick);
  // Shows the "on" look or the "off" look.
  void Enable(bool on);
  // The look shown last.
  bool IsOn() const { return _on; }

 private:
  Platform::Ref<Platform::SceneObject> _onGo;
  Platform::Ref<Platform::SceneObject> _offGo;
  bool _on = false;
};

// The sound, music and vibration rows both settings dialogs hold, under
// "Content/SoundItem", "Content/MusicItem" and "Content/VibrationItem".
struct UISettingsItems {
  UISettingsItem soundItem;
  UISettingsItem musicItem;
  UISettingsItem vibrationItem;

  void Bind(Platform::SceneObject* panel, std::function<void()> sound, std::function<void()> music,
            std::function<void()> vibration);
  // Each row shows its switch of the sound service.
  void ShowSwitches();
};

}  // namespace Hall
