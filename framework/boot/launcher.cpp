/*
 * Boots the client in steps: Awake loads the settings, and Start runs a routine that sets the
 * frame rate, brings up the framework and requests the pre package, with a frame between steps.
 * From there two waits run side by side, the pre package (retried from Update after a failure) and
 * the network (polled by NetWait). Each sets its own flag and calls GameStart, which does nothing
 * until both are set, so either may finish first. ClientFrame has to run before PatchPrePackage,
 * which uses the PatchHelper created there.
 */
#include "framework/boot/launcher.h"

#include "framework/app_quit.h"
#include "framework/boot/splash_image_scaler.h"
#include "framework/boot/ui_patching_panel.h"
#include "framework/net/net_state.h"
#include "framework/packages/asset_packages.h"
#include "framework/packages/patch_helper.h"
#include "framework/settings/client_framework_config.h"
#include "framework/ui/ui_manager.h"
#include "framework/uni_event.h"
#include "framework/uni_singleton.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"

namespace ClientFramework {

namespace {
constexpr const char* kTag = "Launcher";
}  // namespace

Launcher::Launcher(LauncherSettings settings, const Platform::UiAssets& assets)
    : _settings(std::move(settings)), _assets(assets) {}

void Launcher::Awake() {
  Platform::Scene& scene = Platform::Engine::Current().scene();
  Platform::SceneObject* root = scene.Find("UIRoot");
  if (root == nullptr) {
    Platform::Log::Error(kTag, "the first scene has no \"UIRoot\"");
  } else {
    SplashImageScaler::RegisterRoot(*root);
    if (Platform::SceneObject* splash = root->Find("SplashImage")) SplashImageScaler::RegisterImage(*splash);
  }
  const Platform::Status settings = AppConfigs::Init(_settings.IsInternalTesting, _settings.UrlMode);
  if (!settings) {
    // Returning here leaves _configured false, so Start never begins the boot routine while the
    // quit request takes effect.
    AppQuit::QuitWithError(settings.message());
    return;
  }
  AppConfigs::OverrideServers(_settings.GameServer, _settings.ContentServer);
  _configured = true;
}

void Launcher::Start() {
  if (_configured) StartRoutine(LauncherStart());
}

void Launcher::Update() {
  NetState::Update(false);
  if (_preRetryPending && _preBackoff.IsDue()) {
    // Cleared before the new attempt, so that a failure reported during the call can set it again
    // without being overwritten.
    _preRetryPending = false;
    PatchPrePackage();
  }
}

Platform::Routine Launcher::LauncherStart() {
  SplashImageScaler::Scale();
  // Ending the routine here means neither ready flag is ever set, so the patch run does not start
  // in this mode.
  if (_settings.PlayMode == EPlayMode::WebPlayMode) {
    Platform::Log::Error(kTag, "暂不支持 WebPlayMode!!!");
    co_return;
  }
  co_await Platform::NextFrame();
  GameSetting();
  co_await Platform::NextFrame();
  ClientFrame();
  co_await Platform::NextFrame();
  PatchPrePackage();
  StartRoutine(NetWait());
}

// A device build: the network counts once the reachability check says so,
// looked at once a second.
Platform::Routine Launcher::NetWait() {
  while (NetState::netEnable != NetEnable::Normal) co_await Platform::WaitSeconds(1.0);
  NetIsNormal();
}

void Launcher::GameSetting() {
  // The desktop window is portrait already and takes one pointer at a time;
  // the frame rate is the one setting that changes anything here.
  Platform::Time::SetTargetFrameRate(kTargetFrameRate);
}

void Launcher::ClientFrame() {
  // The registry comes first because the singletons below are created through it; a failure is
  // logged and the boot carries on.
  if (const Platform::Status registry = UniSingleton::Initialize(); !registry) {
    Platform::Log::Error(kTag, registry.message());
  }
  (void)UniEvent::Initalize();
  _driver = std::make_unique<UniSingletonDriver>(Platform::Engine::Current());
  AssetPackages::Initialize(kOperationSlice);
  if (auto patcher = UniSingleton::CreateSingleton<PatchHelper>(); patcher) {
    (*patcher)->SetPlayMode(_settings.PlayMode);
  } else {
    Platform::Log::Error(kTag, patcher.error());
  }
}

void Launcher::PatchPrePackage() {
  // The callback goes through this reference and does nothing when Get() returns null, so a late
  // completion cannot reach a destroyed launcher.
  Platform::Ref<Launcher> self(this);
  PatchHelper::Instance()->AddPatchPackage(ClientFrameworkConfig::Package_Pre(), {}, {},
                                           [self](const std::string& packageName, bool isSuccess) {
                                             if (Launcher* launcher = self.Get()) {
                                               launcher->PrePackageCompleted(packageName, isSuccess);
                                             }
                                           });
}

void Launcher::PrePackageCompleted(const std::string& packageName, bool isSuccess) {
  if (!isSuccess) {
    const Platform::Micros wait = _preBackoff.Failed();
    Platform::Log::Warning(kTag, "the package ", packageName, " did not load; trying again in ",
                           Platform::MicrosToSeconds(wait), " s");
    // Only marks the retry; Update makes the next attempt once the back-off is due, so repeated
    // failures never recurse through this callback.
    _preRetryPending = true;
    return;
  }
  _preBackoff.Succeeded();
  auto manager = UniSingleton::CreateSingleton<UIManager>(std::make_shared<PackageLayoutLoader>(_assets));
  if (!manager) {
    Platform::Log::Error(kTag, manager.error());
    return;
  }
  (*manager)->ShowUI<UIPatchingPanel>(UIType::UIPatching, true);
  // Set after the panel is shown, because GameStart may start the patch run at once and the panel
  // displays that run's progress.
  isPrePackageReady = true;
  GameStart();
}

void Launcher::NetIsNormal() {
  isNetNormal = true;
  GameStart();
}

void Launcher::GameStart() {
  // If the network is ready first, its call finds isPrePackageReady false and returns; the
  // package's later call then starts the run.
  if (isNetNormal && isPrePackageReady) PatchHelper::Instance()->Run(_settings.ReleaseServer);
}

}  // namespace ClientFramework
