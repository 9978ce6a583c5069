#pragma once
// The patching panel (id 1, "UIPatching" in the pre package, pop layer):
// the boot's progress screen. Its title, bar and tip follow the patching
// events (a download's tip reads "1.2MB/3.4MB"); its message boxes carry the
// boot's errors. When the latest package versions are known it instantiates
// the hall's boot object "GameEntry" from the pre package. It stays up as
// the login progress screen until the login state closes it.

#include <functional>
#include <memory>
#include <string>

#include "framework/ui/base_panel.h"
#include "framework/ui/message_box.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ClientFramework {

class UIPatchingPanel final : public BasePanel {
 public:
  static constexpr const char* kLocation = "UIPatching";
  static constexpr const char* kInitializingTip = "Initializing the game world !";
  static constexpr const char* kComparingTip = "Lastest version start comparing";

  UIPatchingPanel();

  // Shows `msg` in a message box whose OK runs `call`; a message that stays
  // (`isDieMsg`) keeps its box up after OK. Null when the panel has no box template.
  MessageBox* ShowMessageBox(std::string msg, std::function<void()> call, bool isDieMsg);

  const std::string& TitleText() const;
  const std::string& TipsText() const;
  float FillAmount() const;
  bool ProgressVisible() const;

 protected:
  void OnCreate() override;
  void OnDestory() override;

 private:
  void Handle_PatchingProgressVisible(const bool& visible);
  void Handle_UpdatePatchingTitle(const std::string& title);
  void Handle_UpdatePatchingProgress(const std::string& text, const float& progress);
  void Handle_LastestVersionInfo();
  // Instantiates "GameEntry" from the pre package; its behaviour is
  // compiled in and attached by type name.
  void LoadGameEntry();
  void Subscribe(bool on);

  Platform::Ref<Platform::SceneObject> _progress;
  Platform::Ref<Platform::Text> _title;
  Platform::Ref<Platform::Image> _fill;
  Platform::Ref<Platform::Text> _tips;
  std::unique_ptr<MessageBoxList> _messages;
  bool _subscribed = false;
};

}  // namespace ClientFramework
