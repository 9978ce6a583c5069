#include "framework/native/ui_location_requested_panel.h"

#include "framework/event_ids_game.h"
#include "framework/native/native_helper.h"
#include "framework/settings/client_framework_config.h"
#include "framework/uni_event.h"
#include "platform/core/log.h"
#include "platform/ui/graphic.h"

namespace ClientFramework {

UILocationRequestedPanel::UILocationRequestedPanel() {
  uiCfg.package = ClientFrameworkConfig::Package_Hall();
  uiCfg.location = "UILocationRequestedPanel";
  uiCfg.uiLayer = UILayer::PopLayer;
}

void UILocationRequestedPanel::OnCreate() {
  visibleAnimation.UIInit(GetChild<Platform::Graphic>("Mask"), GetChildGo("Content"));
  Bind("Content/Btn_Allow", [this] { OnClickAllow(); });
  Bind("Content/Btn_Decline", [this] { OnClickDecline(); });
}

void UILocationRequestedPanel::Bind(const char* name, std::function<void()> onClick) {
  if (auto* button = GetChild<Platform::Button>(name)) {
    button->onClick().AddListener(std::move(onClick));
  } else {
    Platform::Log::Warning("[UILocationRequestedPanel]", "the layout has no button ", name);
  }
}

void UILocationRequestedPanel::SetData(std::function<void()> allow, std::function<void()> decline) {
  allowCall = std::move(allow);
  declineCall = std::move(decline);
}

void UILocationRequestedPanel::OnClickAllow() {
  Close();
  if (allowCall) allowCall();
  UniEvent::Run<int>(GameEventType::OnApplicationPauseType, kPauseForPhoneSettings);
  if (NativeHelper* native = NativeHelper::Instance()) native->OpenAppSettings();
}

void UILocationRequestedPanel::OnClickDecline() {
  Close();
  if (declineCall) declineCall();
}

}  // namespace ClientFramework
