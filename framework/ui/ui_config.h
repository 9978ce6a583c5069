#pragma once
// Where a panel's layout comes from, set by the concrete panel's constructor.

#include <string>

#include "framework/ui/ui_layer.h"

namespace ClientFramework {

struct UIConfig {
  std::string package;   // the asset package's name
  std::string location;  // the layout asset's name inside the package
  UILayer uiLayer = UILayer::SceneLayer;
  // Size the panel to the phone design size, centred, when the screen is a tablet.
  bool adaptionPad = false;
};

}  // namespace ClientFramework
