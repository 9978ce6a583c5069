// fennic: the client. It opens a window (or, with --headless, draws into a
// surface in memory), starts the launcher scene and steps frames until the
// app quits, the window closes, --frames runs out, the script ends a
// headless run, or SIGINT/SIGTERM arrives; every one of those ends through
// the same shutdown, which flushes the stored preferences.
// A start on a data folder another client holds hands its --open link to
// that client and ends with 0.
// Exit status: 0 after a quit or a handed-on link, 1 when the client cannot start (its data
// folder in use by another client included) or a script command failed, 2
// for a bad command line, a malformed script, content that is nowhere or an
// --autoplay entry that cannot be played.

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "framework/app_quit.h"
#include "framework/native/deep_link_scheme_manager.h"
#include "hall/boot/client_scene.h"
#include "hall/boot/startup_clock.h"
#include "hall/match/match_autoplay.h"
#include "help.h"
#include "link_hand_off.h"
#include "options.h"
#include "platform/core/command_line.h"
#include "platform/core/data_folder_lock.h"
#include "platform/core/engine.h"
#include "platform/core/link_inbox.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/sdl/desktop_native_bridge.h"
#include "platform/core/resources.h"
#include "platform/sdl/display.h"
#include "platform/sdl/offscreen_display.h"
#include "platform/sdl/sdl_url_opener.h"
#include "platform/sdl/window_placement_prefs.h"
#include "platform/ui/script/script_runner.h"

namespace {

volatile std::sig_atomic_t stopSignal = 0;

void OnStopSignal(int) { stopSignal = 1; }

int Fail(int status, const std::string& why) {
  std::fprintf(stderr, "fennic: %s\n", why.c_str());
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  Hall::StartupClock::Mark();
  if (auto done = Platform::HandleCommonFlags(argc, argv, FennicApp::kProgram)) return *done;
  auto parsed = FennicApp::ParseOptions(argc, argv);
  if (!parsed) return Platform::UsageError(FennicApp::kProgram, parsed.error());
  const FennicApp::Options& options = *parsed;
  Platform::Log::SetLevel(options.logLevel);
  if (auto found = Platform::Resources::Require({Platform::Resource::Content, Platform::Resource::Shipped}); !found)
    return Fail(2, found.message());
  if (!options.dataDir.empty()) Platform::Paths::SetPersistentDataPath(options.dataDir);
  // One client per data folder: two would write the same preferences and cache.
  const std::filesystem::path dataFolder = Platform::Paths::PersistentDataPath();
  auto lock = Platform::DataFolderLock::Acquire(dataFolder);
  if (!lock) {
    // A link for the folder's running client is handed to it instead.
    if (options.open.empty()) return Fail(1, lock.error());
    if (auto handed = Platform::SendToLinkInbox(dataFolder, options.open); !handed)
      return Fail(1, lock.error() + "; " + handed.message());
    return 0;
  }
  const auto handedLinks = FennicApp::OpenHandedLinks(dataFolder);

  std::optional<std::vector<Platform::ScriptCommand>> script;
  if (!options.script.empty()) {
    auto loaded = Platform::LoadScript(options.script);
    if (!loaded) return Fail(2, loaded.error());
    script = std::move(loaded).value();
  }

  Platform::DisplayOptions displayOptions;
  displayOptions.kind = options.headless ? Platform::DisplayKind::Headless : Platform::DisplayKind::Window;
  displayOptions.width = options.width;
  displayOptions.height = options.height;
  // The client's window opens where the player left the last one.
  constexpr std::string_view kWindowPrefs = "ClientWindow";
  if (!options.headless && !options.sized) displayOptions.placement = Platform::LoadWindowPlacement(kWindowPrefs);
  auto display = Platform::Display::Create(displayOptions);
  if (!display) return Fail(1, display.error());

  Platform::Engine engine(std::make_unique<Platform::RealClock>());
  (*display)->Attach(engine);
  // The avatar downscaler draws its capture layout off screen.
  Platform::ScopedOffscreenRenderer offscreen;
  FennicApp::PollHandedLinks(engine, handedLinks.get());

  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);
  engine.AddFrameHook(Platform::FramePhase::BeforeUpdate, -1, [] {
    if (stopSignal != 0 && !ClientFramework::AppQuit::Requested()) ClientFramework::AppQuit::Quit();
  });

  Platform::NativeBridge::Install(
      std::make_shared<Platform::DesktopNativeBridge>(engine, Platform::DesktopNativeBridge::Hooks{}));
  // A headless run opens nothing on the machine it runs on.
  if (!options.headless) Platform::UrlOpener::Install(std::make_shared<Platform::SdlUrlOpener>());

  ClientFramework::LauncherSettings settings;
  settings.ContentServer = options.content;
  settings.GameServer = options.server;
  auto scene = Hall::ClientScene::Create(engine, std::move(settings));
  if (!scene) return Fail(1, scene.error());
  // A refused link is logged and the client starts as usual.
  if (!options.open.empty()) ClientFramework::DeepLinkSchemeManager::OpenOutsideLink(options.open);

  if (options.autoplay != 0) {
    Hall::MatchAutoplay::Instance().Start(options.autoplay, [](const std::string& line) {
      std::fprintf(stdout, "%s\n", line.c_str());
      std::fflush(stdout);
    });
    engine.AddFrameHook(Platform::FramePhase::BeforeUpdate, 0, [] { Hall::MatchAutoplay::Instance().Tick(); });
  }

  std::unique_ptr<Platform::ScriptRunner> runner;
  if (script) {
    Platform::ScriptRunner::Hooks hooks;
    hooks.screenshot = [&display](const std::string& file) { return (*display)->SaveScreenshot(file); };
    hooks.quit = [] { ClientFramework::AppQuit::Quit(); };
    runner = std::make_unique<Platform::ScriptRunner>(engine, std::move(*script), std::move(hooks));
    // Headless, nobody is left to close the client once the script is done.
    if (options.headless) {
      engine.AddFrameHook(Platform::FramePhase::EndOfFrame, 0, [&runner] {
        if (runner && runner->Finished() && !ClientFramework::AppQuit::Requested()) ClientFramework::AppQuit::Quit();
      });
    }
  }

  engine.Run(options.frames);

  int status = 0;
  if (!options.screenshot.empty()) {
    if (auto saved = (*display)->SaveScreenshot(options.screenshot); !saved) status = Fail(1, saved.message());
  }
  if (runner && !runner->Failure().ok()) status = Fail(1, options.script + ":" + runner->Failure().message());
  runner.reset();
  if (auto placement = (*display)->Placement()) Platform::SaveWindowPlacement(kWindowPrefs, *placement);
  const int shutdown = ClientFramework::AppQuit::Shutdown(engine);
  Platform::NativeBridge::Install(nullptr);
  Platform::UrlOpener::Install(nullptr);
  (*display)->Detach();
  if (status == 0 && options.autoplay != 0) status = Hall::MatchAutoplay::Instance().ExitStatus();
  return status != 0 ? status : shutdown;
}
