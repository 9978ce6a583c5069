/*
 * Gives the patch tests their shared setup and steps the client frame by frame. The usual order is
 * Pack, StartServer, Configure, StartClient, then Patch and PatchAndWait; offline tests leave out
 * the server. Pack fills served and, if asked, shipped; the server reads served, and the client's
 * persistent files go to data. Results arrive through callbacks and bus events, so a test has to
 * step frames until they show.
 */
#pragma once
// A patcher against a real fennic-server on loopback: sample content packed
// into a content-server folder (and a shipped copy), the server as a child
// process, the client's folders in a temp folder, and a frame driver on the
// virtual clock that stops at a condition or a real-time deadline.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/event_ids_patch.h"
#include "framework/packages/asset_packages.h"
#include "framework/packages/buildin_files.h"
#include "framework/packages/package_builder.h"
#include "framework/packages/patch_helper.h"
#include "framework/packages/patch_host_server_url.h"
#include "framework/settings/app_configs.h"
#include "framework/settings/app_settings.h"
#include "framework/settings/secrets.h"
#include "framework/settings/shipped_folder.h"
#include "framework/uni_event.h"
#include "framework/uni_singleton.h"
#include "platform/core/paths.h"
#include "platform/core/player_prefs.h"
#include "platform/core/time.h"
#include "tests/support/sample_content.h"
#include "tests/support/server_process.h"

namespace ClientFramework {

using Files = std::map<std::string, std::map<std::string, std::string>>;

// Holds counts rather than flags, so a callback fired twice shows. success means something only
// once completions is above 0, as false is also its initial value.
struct PatchResult {
  int starts = 0;
  std::vector<float> progress;
  std::vector<std::string> texts;
  int completions = 0;
  bool success = false;
};

class PatchFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::Time::Reset();
    Platform::Paths::SetPersistentDataPath(data.path());
    ShippedFolder::SetPath(shipped.path());
    BuildinFiles::Reset();
    PatchHostServerUrl::Reset();
  }
  void TearDown() override {
    // Comes first, while the paths are still set. The folder members go later still, when the
    // fixture is destroyed.
    StopClient();
    Platform::PlayerPrefs::Close();
    Platform::Paths::Reset();
    ShippedFolder::SetPath({});
    BuildinFiles::Reset();
    PatchHostServerUrl::Reset();
  }

  // Packs `packages` as `version` into the server folder; with `ship`, the
  // same content also becomes the shipped copy.
  void Pack(const Files& packages, const std::string& version, bool ship) {
    TestSupport::TempFolder source;
    TestSupport::WriteSampleContent(source, packages);
    auto report = PackContent(PackOptions{source.path(), served.path(), ship ? shipped.path() : std::filesystem::path(),
                                          version});
    // A failed ASSERT in a helper leaves only the helper, not the calling test.
    ASSERT_TRUE(report) << report.error();
    // SetUp's reset came before this content existed, so it is repeated after each pack.
    BuildinFiles::Reset();
  }
  std::filesystem::path VersionFolder(const std::string& package, const std::string& version) const {
    return served / ("fennic/ostrel/PC/1.0.0/" + package + "/" + version);
  }

  void StartServer(const std::vector<std::string>& extra = {}) {
    std::vector<std::string> arguments = {"--content-dir", served.path().string(), "--data-dir",
                                          (data / "server").string()};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    // Replaces the server of an earlier call, so BaseUrl has to be read again afterwards.
    server = std::make_unique<TestSupport::ServerProcess>(arguments);
    ASSERT_GT(server->port(), 0) << server->line();
  }

  // Client settings pointing at `hostServer` (default: the running server).
  void Configure(std::string hostServer = {}, std::string backupFile = {}, bool internalTesting = false) {
    // The default needs a server started before; with an address given, server may be null.
    if (hostServer.empty()) hostServer = server->BaseUrl() + "/content";
    if (backupFile.empty()) backupFile = "http://127.0.0.1:1/content/Vellmar/game_url.txt";
    // The temporary folder lives until the end of this statement, long enough for LoadAppSettings
    // to read the file.
    auto settings = LoadAppSettings(
        TestSupport::TempFolder().Write("s.json", TestSupport::SampleAppSettings(hostServer, backupFile)).string());
    ASSERT_TRUE(settings) << settings.error();
    Secrets secrets;
    AppConfigs::Set(internalTesting, EUrlMode::Local, std::move(settings).value(), secrets);
  }

  // The launcher's part: registry, bus, manager, patcher.
  void StartClient(EPlayMode mode = EPlayMode::HostPlayMode, bool run = true) {
    // Registry and bus come before the listeners, and the listeners before Run, or an early event
    // would not be counted.
    ASSERT_TRUE(UniSingleton::Initialize().ok());
    (void)UniEvent::Initalize();
    AssetPackages::Initialize();
    (void)UniEvent::AddListener<>(PatchEventType::LastestVersionInfo, Callback<>(this, [this] { ++versionInfos; }));
    (void)UniEvent::AddListener<std::string>(PatchEventType::InitializeSuccess,
                                             Callback<std::string>(this, [this](const std::string&) { ++initialised; }));
    auto created = UniSingleton::CreateSingleton<PatchHelper>();
    ASSERT_TRUE(created);
    patcher = *created;
    patcher->SetPlayMode(mode);
    // With run false the caller starts the patcher itself, as a test must when no
    // LastestVersionInfo is expected and this wait would fail after 20 seconds.
    if (run) {
      patcher->Run(true);
      ASSERT_TRUE(FramesUntil([this] { return versionInfos > 0; }));
    }
  }
  void StopClient() {
    // Makes a second call do nothing, so a test may stop the client itself before TearDown does.
    if (patcher == nullptr) return;
    UniSingleton::Shutdown();
    UniEvent::Shutdown();
    AssetPackages::Destroy();
    PatchHostServerUrl::Reset();
    patcher = nullptr;
    // StartClient waits for versionInfos above 0; a leftover count would end that wait at once in
    // a second run.
    versionInfos = 0;
    initialised = 0;
  }

  // Steps frames (1/60 s each on the virtual clock) until `done`, or false
  // after `seconds` of real time.
  bool FramesUntil(const std::function<bool()>& done, double seconds = 20) {
    // The limit is in real time because the server is a real process, while 60 frames make one
    // virtual second however fast they run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      Frame();
    }
    return true;
  }
  void Frame() {
    // Time moves first, so the singletons updated next see the new frame's time.
    Platform::Time::BeginFrame(Platform::VirtualClock::FrameMicros(60));
    UniSingleton::OnUpdate();
  }

  // Steps no frames itself. The callbacks hold the shared_ptr by value, so the result stays valid
  // even if the caller drops it before the patcher is done.
  std::shared_ptr<PatchResult> Patch(const std::string& package) {
    auto result = std::make_shared<PatchResult>();
    patcher->AddPatchPackage(
        package, [result] { ++result->starts; },
        [result](float progress, const std::string& text) {
          result->progress.push_back(progress);
          result->texts.push_back(text);
        },
        [result](const std::string&, bool success) {
          ++result->completions;
          result->success = success;
        });
    return result;
  }
  // True means finished, not succeeded; success has to be checked separately.
  bool PatchAndWait(const std::shared_ptr<PatchResult>& result, double seconds = 20) {
    return FramesUntil([&] { return result->completions > 0; }, seconds);
  }

  std::string Load(const std::string& address, const std::string& package) {
    auto bytes = patcher->LoadSync(address, package);
    // An error comes back in angle brackets, so a failed comparison with the expected text prints
    // the reason.
    return bytes ? **bytes : "<" + bytes.error() + ">";
  }

  TestSupport::TempFolder served, shipped, data;
  // Declared after the folders and so destroyed before them, which keeps the server's folders in
  // place until it is gone.
  std::unique_ptr<TestSupport::ServerProcess> server;
  PatchHelper* patcher = nullptr;
  int versionInfos = 0;
  int initialised = 0;
};

}  // namespace ClientFramework
