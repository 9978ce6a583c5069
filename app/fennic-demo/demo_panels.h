#pragma once
// The panels of the demo's panels scene, one per layer, plus the patching
// panel's message boxes:
//   UIPatching (pop)  the pre package's patching layout: a progress bar that
//                     fills, then a message box whose OK opens the hall;
//   UIHall (scene)    buttons that open the others and a line per layer;
//   UIProfile (UI)    a page that counts its ticks while open;
//   UISettings, UIGameEndNow (pop)  dialogs that pop in and stack;
//   UITipMsg (tip)    a banner that closes itself.

#include <functional>
#include <memory>
#include <string>

#include "framework/ui/base_panel.h"
#include "framework/ui/message_box.h"
#include "framework/ui/ui_pop_visible_animation.h"
#include "framework/ui/ui_type.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Demo {

inline constexpr const char* kDemoPackage = "DemoPackage";
inline constexpr const char* kPrePackage = "PrePackage";

class DemoPatchingPanel final : public ClientFramework::BasePanel {
 public:
  static constexpr float FillSeconds = 1.0f;
  DemoPatchingPanel();
  // Shows a message in a box cloned from the layout's "MessgeBox".
  ClientFramework::MessageBox* ShowMessage(std::string text, std::function<void()> onOK);

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnUpdate() override;

 private:
  Platform::Ref<Platform::Image> _fill;
  Platform::Ref<Platform::Text> _title;
  Platform::Ref<Platform::Text> _tips;
  std::unique_ptr<ClientFramework::MessageBoxList> _messages;
  float _progress = 0;
  bool _checked = false;
};

class DemoHallPanel final : public ClientFramework::BasePanel {
 public:
  DemoHallPanel();

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  Platform::Ref<Platform::Text> _status;
};

class DemoPagePanel final : public ClientFramework::BasePanel {
 public:
  DemoPagePanel();

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnUpdate() override;

 private:
  Platform::Ref<Platform::Text> _ticks;
  int _ticksThisShow = 0;
};

// A dialog that pops in; its "Stack" button opens `stacks` above it.
class DemoDialogPanel : public ClientFramework::BasePanel {
 protected:
  DemoDialogPanel(ClientFramework::UIType self, ClientFramework::UIType stacks, std::string title);
  void OnCreate() override;
  void OnShow() override;

 private:
  ClientFramework::UIType _self;
  ClientFramework::UIType _stacks;
  std::string _title;
  ClientFramework::UIPopVisibleAnimation visibleAnimation;
};

class DemoSettingsPanel final : public DemoDialogPanel {
 public:
  DemoSettingsPanel();
};

class DemoEndNowPanel final : public DemoDialogPanel {
 public:
  DemoEndNowPanel();
};

class DemoTipPanel final : public ClientFramework::BasePanel {
 public:
  static constexpr float StaySeconds = 1.5f;
  DemoTipPanel();

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnUpdate() override;

 private:
  Platform::Ref<Platform::Text> _text;
  float _left = 0;
};

// Opens a panel of the demo by id (the demo's own ShowUI with its classes).
void OpenDemoPanel(ClientFramework::UIType id);

}  // namespace Demo
