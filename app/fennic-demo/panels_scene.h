#pragma once
// The demo's panels scene: the launcher's UI root, the singleton registry
// driven by the frame loop, and a UIManager that loads the demo's panel
// layouts and the pre package's patching layout straight from the content
// folder. Headless, a tour taps its way through opening, stacking, closing
// and reopening panels on all four layers and answering a message box.

#include <memory>

#include "framework/uni_singleton_driver.h"
#include "platform/core/engine.h"
#include "platform/core/result.h"
#include "platform/ui/layout_file.h"
#include "platform/ui/ui_assets.h"

namespace Demo {

class PanelsScene {
 public:
  // The frames the tour takes; a headless run without --frames runs this many.
  static constexpr int TourFrames = 380;

  // Needs the sprite set "ui"; `assets` must outlive the scene.
  static Platform::Result<std::unique_ptr<PanelsScene>> Build(Platform::Engine& engine,
                                                              const Platform::UiAssets& assets, bool tour);
  // Takes the panels and the registry down; before the engine goes.
  ~PanelsScene();
  PanelsScene(const PanelsScene&) = delete;
  PanelsScene& operator=(const PanelsScene&) = delete;

 private:
  explicit PanelsScene(Platform::Engine& engine) : _driver(engine) {}

  ClientFramework::UniSingletonDriver _driver;
  Platform::LayoutFilePtr _root;
};

}  // namespace Demo
