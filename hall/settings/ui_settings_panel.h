#pragma once
// The hall's settings dialog (panel 57, "UISettings" in the hall package):
// the sound, music and vibration switches and the two legal links. Turning
// music on here starts the hall music at once.

#include "framework/ui/base_panel.h"
#include "framework/ui/ui_pop_visible_animation.h"
#include "hall/settings/ui_settings_item.h"

namespace Hall {

class UISettingsPanel final : public ClientFramework::BasePanel {
 public:
  static constexpr const char* kLocation = "UISettings";
  UISettingsPanel();

  UISettingsItems items;
  ClientFramework::UIPopVisibleAnimation visibleAnimation;

  void ClickSound();
  void ClickMusic();
  void ClickVibration();
  void ClickTermsOfUse();
  void ClickPrivacyPolicy();
  void ClickClose();

 protected:
  void OnCreate() override;
  void OnShow() override;
};

}  // namespace Hall
