#pragma once
// The hall menu (panel 32): settings, help, account, how to play and the
// device test screen. Help and how-to-play take the hall panel and the menu
// away while they show (GameZone's ShowHallAndMenu brings both back). The
// settings, how-to-play and device-test screens belong to other parts of
// the hall: they open through the slots below, which only log until those
// parts fill them.

#include <functional>

#include "framework/ui/base_panel.h"
#include "platform/core/object.h"

namespace Hall {

class UIMenusPanel final : public ClientFramework::BasePanel {
 public:
  static constexpr const char* kLocation = "UIMenus";
  static constexpr bool WithGifts = false;
  static constexpr float DownerPosY = 30.0f;

  struct Screens {
    std::function<void()> settings;  // panel 57
    std::function<void()> howToPlay;  // GameZone.ShowHowPlay(true)
    std::function<void()> nativeTest;  // panel 56
  };
  static Screens& Slots();

  UIMenusPanel();
  static UIMenusPanel* Open();

  // Places the menu just below the button that opened it.
  void SetMenusBtnTrans(const Platform::SceneObject& button);

  void ClickSettings();
  void ClickHelp();
  void ClickAccount();
  void ClickHowPlay();
  void ClickNative();

  // Shows the hall panel (13) and the menu again, as closing help does in the hall.
  static void ShowHallAndMenu();

 protected:
  void OnCreate() override;

 private:
  // Closes the hall panel and the menu while in the hall.
  static void HideHallAndMenu();
  Platform::Ref<Platform::SceneObject> _content;
};

}  // namespace Hall
