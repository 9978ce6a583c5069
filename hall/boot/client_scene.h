#pragma once
// The client's first scene, as the app and the tests start it: every
// behaviour type a layout may name is registered, the generated sprite sets
// are loaded, the UI root comes from the shipped content folder
// (scenes/UIRoot.layout.json), and the object "Launcher" carries the
// launcher, which takes it from there.

#include <memory>

#include "framework/boot/launcher.h"
#include "platform/core/engine.h"
#include "platform/core/result.h"
#include "platform/ui/layout_file.h"
#include "platform/ui/ui_assets.h"

namespace Hall {

// The framework's and the hall's behaviour types, by the names layouts use.
void RegisterClientBehaviours();

class ClientScene {
 public:
  static constexpr const char* kRootLayout = "scenes/UIRoot.layout.json";

  // Fails, naming the file and what was wrong, when the UI root does not load.
  static Platform::Result<std::unique_ptr<ClientScene>> Create(Platform::Engine& engine,
                                                              ClientFramework::LauncherSettings settings);

  // The sprites, clips and sounds layouts resolve against; it outlives every layout.
  const Platform::UiAssets& assets() const { return *_assets; }
  ClientFramework::Launcher& launcher() const { return *_launcher.Get(); }

 private:
  ClientScene() = default;

  std::unique_ptr<Platform::UiAssets> _assets = std::make_unique<Platform::UiAssets>();
  Platform::LayoutFilePtr _rootLayout;
  Platform::Ref<ClientFramework::Launcher> _launcher;
};

}  // namespace Hall
