/*
 * Keeps the quit request and exit status in two file-level variables. Both quit calls set the
 * request and ask a running engine to stop; Shutdown later tears the services down and hands back
 * the status.
 */
#include "framework/app_quit.h"

#include "framework/packages/asset_packages.h"
#include "framework/uni_event.h"
#include "framework/uni_singleton.h"
#include "platform/core/log.h"
#include "platform/core/player_prefs.h"

namespace ClientFramework {

namespace {
bool requested = false;
int exitStatus = AppQuit::kExitOk;

void EndFrameLoop() {
  requested = true;
  // Without an engine the request is still remembered, so Requested() reports it.
  if (Platform::Engine::Exists()) Platform::Engine::Current().RequestQuit();
}
}  // namespace

void AppQuit::Quit() {
  Platform::Log::Info("App", "quit");
  EndFrameLoop();
}

void AppQuit::QuitWithError(const std::string& why) {
  Platform::Log::Error("App", "cannot start: ", why);
  exitStatus = kExitCannotStart;
  EndFrameLoop();
}

bool AppQuit::Requested() { return requested; }

int AppQuit::ExitStatus() { return exitStatus; }

int AppQuit::Shutdown(Platform::Engine& engine) {
  // Behaviours go first, while the singletons and event bus they may use in OnDestroy still exist.
  engine.scene().DestroyAll();
  UniSingleton::Shutdown();
  UniEvent::Shutdown();
  // A quit during early boot can come before the package manager was set up.
  if (AssetPackages::IsInitialized()) AssetPackages::Destroy();
  Platform::PlayerPrefs::Close();
  return exitStatus;
}

void AppQuit::Reset() {
  requested = false;
  exitStatus = kExitOk;
}

}  // namespace ClientFramework
