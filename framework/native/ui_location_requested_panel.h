#pragma once
// The dialog that explains why the app wants the location permission. Allow
// closes it, runs the allow call and sends the player to the app's settings
// page (announcing that pause first); Decline closes it and runs the decline
// call. Its layout names "Mask", "Content", "Content/Btn_Allow" and
// "Content/Btn_Decline".

#include <functional>

#include "framework/ui/base_panel.h"
#include "framework/ui/ui_pop_visible_animation.h"
#include "platform/ui/button.h"

namespace ClientFramework {

class UILocationRequestedPanel : public BasePanel {
 public:
  // The pause kind the hall reads from OnApplicationPauseType: the settings page.
  static constexpr int kPauseForPhoneSettings = 8;

  UILocationRequestedPanel();

  void SetData(std::function<void()> allowCall, std::function<void()> declineCall);
  void OnClickAllow();
  void OnClickDecline();

 protected:
  void OnCreate() override;
  void OnShow() override { visibleAnimation.ShowAnimation(); }

 private:
  void Bind(const char* name, std::function<void()> onClick);

  std::function<void()> allowCall;
  std::function<void()> declineCall;
  UIPopVisibleAnimation visibleAnimation;
};

}  // namespace ClientFramework
