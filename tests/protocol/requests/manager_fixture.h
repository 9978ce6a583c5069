#pragma once
// The client side of the request manager's tests: the frame loop on the
// virtual clock, the HTTP client it polls, the runner, a recording hall
// link and a manager with a pinned back-off, pointed at a server the test
// starts on loopback. Frames are stepped until a condition holds, with a
// real-time deadline because real I/O is involved.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "framework/settings/app_configs.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/net/http_client.h"
#include "platform/core/paths.h"
#include "platform/core/player_prefs.h"
#include "platform/core/split_mix64.h"
#include "protocol/requests/fennic_event_mgr.h"
#include "protocol/requests/fennic_message_mgr.h"
#include "protocol/transport/https_manager.h"
#include "tests/protocol/requests/recording_hall_link.h"
#include "tests/protocol/test_settings.h"
#include "tests/support/temp_folder.h"

namespace RequestsTesting {

inline constexpr std::uint64_t kBackoffSeed = 11;
inline constexpr const char* kUploadName = "fennic-dev";
inline constexpr const char* kUploadToken = "fennicDevUpload1";

// True for 32 lower-case hex digits: an order or picture id.
inline bool IsHexId(std::string_view text) {
  if (text.size() != 32) return false;
  for (char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

class ManagerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // The device id is kept in the stored preferences of a folder of the
    // test's own.
    Platform::PlayerPrefs::Close();
    Platform::Paths::SetPersistentDataPath(_dataFolder.path());
    http->PollEachFrame(engine);
    _previousLevel = Platform::Log::Level();
    Platform::Log::SetLevel(Platform::LogLevel::Debug);
    _previousSink = Platform::Log::SetSink([this](const Platform::LogRecord& record) {
      lines.push_back(record.text);
      lineTimes.push_back(Platform::Time::UnscaledNowMicros());
    });
  }
  void TearDown() override {
    // The client's connections close before the server stops, which would
    // otherwise wait out their keep-alive time.
    manager.reset();
    runner.reset();
    http.reset();
    Platform::Log::SetSink(std::move(_previousSink));
    Platform::Log::SetLevel(_previousLevel);
    ProtocolTesting::ClearSettings();
    Platform::PlayerPrefs::Close();
    Platform::Paths::Reset();
  }

  // Settings whose game server is `base` (ending in "/"), with the given
  // message key and vector and the development upload account.
  static void PointAt(const std::string& base, const std::string& key, const std::string& iv,
                      const std::string& urlPrefix = "") {
    ClientFramework::Secrets secrets;
    secrets.PublicKey = key;
    secrets.Iv = iv;
    secrets.UploadUserName = kUploadName;
    secrets.UploadUserToken = kUploadToken;
    ClientFramework::AppSettings settings = ProtocolTesting::ServerAt(base);
    settings.AppId = "fennic.solitaire";
    settings.AppName = "Fennic";
    settings.UrlPrefix = urlPrefix;
    ProtocolTesting::UseSettings(ClientFramework::EUrlMode::Local, settings, secrets);
  }

  // A fresh manager over `prefs` (in memory when null), initialised.
  Protocol::FennicMessageMgr& NewManager(std::unique_ptr<Protocol::FennicPrefsData> prefs = nullptr) {
    manager.reset();
    manager = std::make_unique<Protocol::FennicMessageMgr>(link, std::move(prefs));
    manager->SetBackoffRandom(Platform::SplitMix64(kBackoffSeed));
    manager->Init();
    return *manager;
  }

  bool StepUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      engine.Step();
      if (afterFrame) afterFrame();
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return true;
  }

  void ClearLines() {
    lines.clear();
    lineTimes.clear();
  }

  // Log lines that hold `fragment`.
  int Count(const std::string& fragment) const {
    int count = 0;
    for (const std::string& line : lines) count += line.find(fragment) != std::string::npos ? 1 : 0;
    return count;
  }
  // The request lines ("[FennicMsg] <Operation> <path> -> <state>/<code>")
  // in order, without the tag.
  std::vector<std::string> RequestLines() const {
    std::vector<std::string> out;
    for (const std::string& line : lines) {
      const auto at = line.find("[FennicMsg] ");
      if (at != std::string::npos && line.find(" -> ") != std::string::npos) out.push_back(line.substr(at + 12));
    }
    return out;
  }

  Platform::Engine engine;
  std::unique_ptr<Platform::HttpClient> http = std::make_unique<Platform::HttpClient>();
  std::unique_ptr<Protocol::HttpsManager> runner = std::make_unique<Protocol::HttpsManager>(*http);
  RecordingHallLink link;
  std::unique_ptr<Protocol::FennicMessageMgr> manager;
  // Runs after every stepped frame (the hall's tick utility, say).
  std::function<void()> afterFrame;
  std::vector<std::string> lines;
  std::vector<Platform::Micros> lineTimes;  // the frame time of each line

 private:
  TestSupport::TempFolder _dataFolder;
  Platform::LogLevel _previousLevel = Platform::LogLevel::Info;
  Platform::Log::Sink _previousSink;
};

}  // namespace RequestsTesting
