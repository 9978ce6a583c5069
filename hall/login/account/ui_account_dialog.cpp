/*
 * Gives the account dialogs access to their fields and buttons by path. OnCreate wires the close
 * button and then calls OnDialogCreate, where each derived dialog adds its own buttons through
 * OnClick.
 */
#include "hall/login/account/ui_account_dialog.h"

#include <utility>

#include "hall/boot/game_assets.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"

namespace Hall {

UIAccountDialog::UIAccountDialog(const char* location) {
  uiCfg.package = GameAssets::Package_Hall();
  uiCfg.location = location;
  uiCfg.uiLayer = ClientFramework::UILayer::PopLayer;
}

std::string UIAccountDialog::FieldText(std::string_view path) const {
  const auto* field = GetChild<Platform::InputField>(path);
  return field != nullptr ? field->text() : std::string();
}

void UIAccountDialog::SetFieldText(std::string_view path, std::string text) {
  if (auto* field = GetChild<Platform::InputField>(path)) field->SetText(std::move(text));
}

void UIAccountDialog::OnClick(std::string_view path, std::function<void()> click) {
  auto* button = GetChild<Platform::Button>(path);
  if (button == nullptr) {
    // The click is dropped, but the dialog goes on without that button; the location tells which
    // dialog lacks it.
    Platform::Log::Error(uiCfg.location, "no button \"", path, "\"");
    return;
  }
  button->onClick().AddListener(std::move(click));
}

void UIAccountDialog::ClickClose() {
  // Code that calls Close directly, as a successful sign-in does, skips OnClosedByButton and so
  // does not count as a cancel.
  Close();
  OnClosedByButton();
}

void UIAccountDialog::OnCreate() {
  OnClick("Content/CloseBtn", [this] { ClickClose(); });
  OnDialogCreate();
}

}  // namespace Hall
