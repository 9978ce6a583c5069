#pragma once
// The name editor (panel 106): the input starts with the current name, and
// the active Apply shows only for a name that differs from it and that the
// server takes (trimmed, 1 to 24 code points, no control characters); else
// the grey one. Apply sends the name with the current frame; success closes
// the editor with the banner "Edit Nickname Success !", a refusal keeps it.

#include <optional>
#include <string>

#include "framework/ui/base_panel.h"
#include "platform/core/object.h"
#include "platform/ui/input_field.h"

namespace Hall {

class UIEditNicknamePanel final : public ClientFramework::BasePanel {
 public:
  static constexpr const char* kLocation = "UIEditNickname";
  static constexpr const char* kSuccess = "Edit Nickname Success !";

  UIEditNicknamePanel();
  static UIEditNicknamePanel* Open();

  // The name Apply would send, or none while Apply is grey.
  static std::optional<std::string> AppliedName(const std::string& text, const std::string& current);

  void SetText(const std::string& text);
  bool ApplyActive() const;
  void ClickApply();

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  void Refresh();

  Platform::Ref<Platform::InputField> _input;
  Platform::Ref<Platform::SceneObject> _apply;
  Platform::Ref<Platform::SceneObject> _applyGrey;
  bool _sending = false;
};

}  // namespace Hall
