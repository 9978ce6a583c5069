#pragma once
// The first scene's behaviour: from the engine's first frame to the moment
// the hall's boot object takes over. It reads the settings, brings up the
// singleton registry, the event bus and the patcher, brings the pre package
// up to date, waits for the network, shows the patching panel and starts the
// patch run once both are ready. The hall's code is compiled in but the
// launcher knows only the framework: the patching panel instantiates the
// "GameEntry" layout, which names the hall's boot behaviour.

#include <memory>
#include <string>

#include "framework/packages/asset_package.h"
#include "framework/settings/app_configs.h"
#include "framework/uni_singleton_driver.h"
#include "platform/core/backoff.h"
#include "platform/core/component.h"
#include "platform/ui/ui_assets.h"

namespace ClientFramework {

// The build settings the launcher carries, with the command line's address overrides.
struct LauncherSettings {
  EPlayMode PlayMode = EPlayMode::HostPlayMode;
  EUrlMode UrlMode = EUrlMode::Local;
  bool IsInternalTesting = false;
  bool ReleaseServer = true;
  // Replace the settings' content-server base (HostServer) and game-server
  // base when not empty.
  std::string ContentServer;
  std::string GameServer;
};

class Launcher final : public Platform::Behaviour {
 public:
  static constexpr int kTargetFrameRate = 60;
  static constexpr Platform::Micros kOperationSlice = 30'000;  // per frame, for the package manager

  // `assets` resolves the sprites and clips of every layout the client loads;
  // it must outlive the run.
  Launcher(LauncherSettings settings, const Platform::UiAssets& assets);

  void Awake() override;
  void Start() override;
  void Update() override;

  void GameSetting();
  void ClientFrame();
  void PatchPrePackage();
  void PrePackageCompleted(const std::string& packageName, bool isSuccess);
  void NetIsNormal();
  void GameStart();

  const LauncherSettings& Settings() const { return _settings; }
  bool isPrePackageReady = false;
  bool isNetNormal = false;

 private:
  Platform::Routine LauncherStart();
  Platform::Routine NetWait();

  LauncherSettings _settings;
  const Platform::UiAssets& _assets;
  std::unique_ptr<UniSingletonDriver> _driver;
  bool _configured = false;
  // The pre package comes from the shipped copy; when that fails it is
  // tried again with the back-off, never in a tight loop.
  Platform::Backoff _preBackoff;
  bool _preRetryPending = false;
};

}  // namespace ClientFramework
