#pragma once
// What the account dialogs (panels 64 to 67, pop layer, hall package) have
// in common: finding their fields and buttons by path, reading a field's
// text (never logged), and "CloseBtn", which closes the dialog and then
// runs OnClosedByButton.

#include <functional>
#include <string>
#include <string_view>

#include "framework/ui/base_panel.h"

namespace Hall {

class UIAccountDialog : public ClientFramework::BasePanel {
 public:
  static constexpr const char* kEmailField = "Content/EmailInput";
  static constexpr const char* kPasswordField = "Content/PasswordInput";

  // The text of the input field at `path`; empty when there is none.
  std::string FieldText(std::string_view path) const;
  void SetFieldText(std::string_view path, std::string text);
  // Closes the dialog as its close button does.
  void ClickClose();

 protected:
  explicit UIAccountDialog(const char* location);

  // Runs `click` on a tap of the button at `path` (logged when missing).
  void OnClick(std::string_view path, std::function<void()> click);
  void OnCreate() override;
  virtual void OnDialogCreate() = 0;
  virtual void OnClosedByButton() {}
};

}  // namespace Hall
