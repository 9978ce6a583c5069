#pragma once
// The whole client boot in the test process: the launcher scene on the
// virtual clock (60 fps), the client's folders in temp folders, the build's
// shipped package copy (or one packed by the test), and, for host mode,
// fennic-server on a loopback port. Settings are the shipped ones with every
// address (content and game server) pointing at a port nothing listens on,
// unless a test says otherwise.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "framework/app_quit.h"
#include "framework/boot/launcher.h"
#include "framework/boot/splash_image_scaler.h"
#include "framework/net/net_state.h"
#include "framework/packages/buildin_files.h"
#include "framework/packages/package_builder.h"
#include "framework/packages/patch_helper.h"
#include "framework/packages/patch_host_server_url.h"
#include "framework/settings/shipped_folder.h"
#include "framework/ui/ui_manager.h"
#include "framework/uni_event.h"
#include "hall/analytics/sdk_manager.h"
#include "hall/boot/client_scene.h"
#include "hall/boot/game_manager.h"
#include "hall/pooling/uni_pooling.h"
#include "hall/zone/tutorial_game.h"
#include "platform/core/engine.h"
#include "platform/core/paths.h"
#include "platform/ui/behaviour_registry.h"
#include "platform/ui/language_table.h"
#include "tests/support/sample_content.h"
#include "tests/support/server_process.h"
#include "tests/support/temp_folder.h"

namespace Hall::Testing {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::map<std::string, std::string>>;

inline fs::path SourceDir() {
  if (const char* source = std::getenv("FENNIC_SOURCE_DIR")) return source;
  return FENNIC_TEST_SOURCE_DIR;
}

// Nothing listens on port 1 of the loopback: a connection there is refused at once.
inline constexpr const char* kDeadContentServer = "http://127.0.0.1:1/content";
inline constexpr const char* kDeadGameServer = "http://127.0.0.1:1/";

// The frame each managed service first existed on (-1: never).
struct BootFrames {
  std::int64_t patcher = -1, panels = -1, pools = -1, sdks = -1, gameManager = -1, patchRun = -1;
};

class BootFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::Paths::SetPersistentDataPath(data.path());
    WriteContentFolder(ShippedSettings());
    Platform::Paths::SetContentPath(content.path());
    ClientFramework::ShippedFolder::SetPath(fs::path(TestSupport::BinaryDir()) / "shipped");
    ResetProcessState();
    // A new account's tutorial is marked done, so the boot ends in the hall
    // (the match flow keeps a tutorial put in before it).
    TutorialGame::Install(&ITutorialGame::Fallback());
  }

  void TearDown() override {
    Stop();
    server.reset();
    TutorialGame::Install(nullptr);
    ResetProcessState();
    Platform::Paths::Reset();
    ClientFramework::ShippedFolder::SetPath({});
  }

  // The shipped AppSettings with the content servers and the backup address file on a dead port.
  static nlohmann::ordered_json ShippedSettings() {
    auto settings = nlohmann::ordered_json::parse(TestSupport::ReadFile(SourceDir() / "content/app/AppSettings.json"));
    settings["ReleaseContentServer"] = kDeadContentServer;
    settings["LocalContentServer"] = kDeadContentServer;
    settings["FallbackBackupFileUrl"] = std::string(kDeadContentServer) + "/Vellmar/game_url.txt";
    for (const char* server : {"GameServerUrl", "TestServerUrl", "Domain"}) settings[server] = kDeadGameServer;
    return settings;
  }

  // The content folder the client reads its settings and first scene from.
  void WriteContentFolder(const nlohmann::ordered_json& settings) {
    content.Write("app/AppSettings.json", settings.dump(2));
    content.Write("app/secrets.json", TestSupport::ReadFile(SourceDir() / "content/app/secrets.json"));
    content.Write("scenes/UIRoot.layout.json", TestSupport::ReadFile(SourceDir() / "content/scenes/UIRoot.layout.json"));
  }

  // The pre package as the repository has it (the boot entry and the patching panel).
  static std::map<std::string, std::string> PrePackageFiles() {
    const fs::path pre = SourceDir() / "content/packages/PrePackage";
    return {{"GameEntry.layout.json", TestSupport::ReadFile(pre / "GameEntry.layout.json")},
            {"ui/UIPatching.layout.json", TestSupport::ReadFile(pre / "ui/UIPatching.layout.json")}};
  }

  // Packs `packages` (names as published, "HallPackage_Ostrel") as `version`
  // into `out`, and with `ship` also into a shipped copy the client then uses.
  void Pack(const Files& packages, const std::string& version, const fs::path& out, bool ship) {
    TestSupport::TempFolder source;
    TestSupport::WriteSampleContent(source, packages, 32, ShippedSettings().dump(2));
    const auto packed =
        ClientFramework::PackContent({source.path(), out, ship ? shipped.path() : fs::path(), version});
    ASSERT_TRUE(packed) << packed.error();
    if (ship) ClientFramework::ShippedFolder::SetPath(shipped.path());
    ClientFramework::BuildinFiles::Reset();
  }

  // fennic-server serving `contentDir` (default: the build's content-server folder).
  void StartServer(const fs::path& contentDir = fs::path(TestSupport::BinaryDir()) / "content-server") {
    server = std::make_unique<TestSupport::ServerProcess>(
        std::vector<std::string>{"--content-dir", contentDir.string(), "--data-dir", (data / "server").string()});
    ASSERT_GT(server->port(), 0) << server->line();
  }
  std::string ServerContentUrl() const { return server->BaseUrl() + "/content"; }

  void Start(ClientFramework::LauncherSettings settings = {}) {
    engine = std::make_unique<Platform::Engine>();
    auto made = ClientScene::Create(*engine, std::move(settings));
    ASSERT_TRUE(made) << made.error();
    scene = std::move(made).value();
    engine->AddFrameHook(Platform::FramePhase::EndOfFrame, 100, [this] { Record(); });
    (void)ClientFramework::UniEvent::AddListener<>(ClientFramework::PatchEventType::LastestVersionInfo,
                                                   ClientFramework::Callback<>(this, [this] {
                                                     if (frames.patchRun < 0) frames.patchRun = Now();
                                                   }));
  }

  void Stop() {
    if (!engine) return;
    exitStatus = ClientFramework::AppQuit::Shutdown(*engine);
    scene.reset();
    engine.reset();
  }

  // Steps frames until `done`, or false after `seconds` of real time.
  bool FramesUntil(const std::function<bool()>& done, double seconds = 30) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline || engine->quitRequested()) return false;
      engine->Step();
    }
    return true;
  }
  void Frames(int count) {
    for (int i = 0; i < count && !engine->quitRequested(); ++i) engine->Step();
  }

  static bool InLoginState() {
    return GameManager::HasInstance() && GameManager::Instance()->Machine().CurrentNode() == "Hall::FsmSceneLogin";
  }
  static bool BootDone() { return InLoginState() && GameEntry::IsEntryPackageReady(); }

  static std::int64_t Now() { return Platform::Time::frameCount(); }

  TestSupport::TempFolder data, content, shipped, served;
  std::unique_ptr<TestSupport::ServerProcess> server;
  std::unique_ptr<Platform::Engine> engine;
  std::unique_ptr<ClientScene> scene;
  BootFrames frames;
  int exitStatus = -1;

 private:
  void Record() {
    auto mark = [](std::int64_t& frame, bool now) {
      if (frame < 0 && now) frame = Now();
    };
    mark(frames.patcher, ClientFramework::PatchHelper::HasInstance());
    mark(frames.panels, ClientFramework::UIManager::HasInstance());
    mark(frames.pools, UniPooling::HasInstance());
    mark(frames.sdks, SDKManager::SDKStartInit());
    mark(frames.gameManager, GameManager::HasInstance());
  }

  static void ResetProcessState() {
    Platform::Time::Reset();
    Platform::Localization::Reset();
    Platform::BehaviourRegistry::Clear();
    ClientFramework::AppQuit::Reset();
    ClientFramework::SplashImageScaler::Reset();
    ClientFramework::BuildinFiles::Reset();
    ClientFramework::PatchHostServerUrl::Reset();
    ClientFramework::NetState::SetReachability({});
    ClientFramework::NetState::netEnable = ClientFramework::NetEnable::None;
    ClientFramework::NetState::netType = ClientFramework::NetType::None;
    ClientFramework::NetState::nowFrame = 0;
    ClientFramework::UIManager::IsIPad = false;
    SDKManager::Reset();
  }
};

// The boot against a real fennic-server, one for the whole test process:
// the client builds most request addresses once per process. Each test is a
// new install (its own data folder, so its own device and account).
class SharedServerBootFixture : public BootFixture {
 protected:
  static void SetUpTestSuite() {
    serverFolder = std::make_unique<TestSupport::TempFolder>();
    sharedServer = std::make_unique<TestSupport::ServerProcess>(std::vector<std::string>{
        "--content-dir", (fs::path(TestSupport::BinaryDir()) / "content-server").string(), "--data-dir",
        serverFolder->path().string()});
  }
  static void TearDownTestSuite() {
    sharedServer.reset();
    serverFolder.reset();
  }
  void SetUp() override {
    BootFixture::SetUp();
    ASSERT_GT(sharedServer->port(), 0) << sharedServer->line();
    auto settings = ShippedSettings();
    for (const char* key : {"GameServerUrl", "TestServerUrl", "Domain"}) settings[key] = sharedServer->BaseUrl() + "/";
    WriteContentFolder(settings);
  }

  static inline std::unique_ptr<TestSupport::TempFolder> serverFolder;
  static inline std::unique_ptr<TestSupport::ServerProcess> sharedServer;
};

}  // namespace Hall::Testing
