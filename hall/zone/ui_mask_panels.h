#pragma once
// The hall's screen covers, all in the tip layer of the hall package:
// the input blocker (185, optionally with its loading sign), the blocker
// with the running sign (186), the loading panel (181) and the tinted
// shadow (12). GameZone opens and closes them.

#include "framework/ui/base_panel.h"
#include "platform/core/math.h"

namespace Hall {

class UIMaskPanel : public ClientFramework::BasePanel {
 protected:
  explicit UIMaskPanel(const char* location);
  void OnCreate() override {}
};

class UIMaskEmptyPanel final : public UIMaskPanel {
 public:
  UIMaskEmptyPanel() : UIMaskPanel("UIMaskEmpty") {}
  void SetLoadingVisible(bool visible);
};

class UIMaskRunningPanel final : public UIMaskPanel {
 public:
  UIMaskRunningPanel() : UIMaskPanel("UIMaskRunning") {}
};

class UILoadingPanel final : public UIMaskPanel {
 public:
  UILoadingPanel() : UIMaskPanel("UILoading") {}
};

class UIMaskShadowsPanel final : public UIMaskPanel {
 public:
  UIMaskShadowsPanel() : UIMaskPanel("UIMaskShadows") {}
  void SetColor(const Platform::Color& color);
};

}  // namespace Hall
