#pragma once
// The game servers the request manager's end-to-end tests talk to: the
// built fennic-server as a process (a free loopback port, a temporary data
// folder, its own settings file), or the same server in the test's process
// with a clock the test moves, for token lifetimes and upload clean-up.

#include <httplib.h>

#include <memory>
#include <string>
#include <vector>

#include "server/game/game_server.h"
#include "server/http/http_listener.h"
#include "server/time/server_clock.h"
#include "tests/support/png_pictures.h"
#include "tests/support/server_process.h"
#include "tests/support/temp_folder.h"

namespace RequestsTesting {

inline constexpr const char* kServerKey = "fennicDevKey0001";
inline constexpr const char* kServerIv = "fennicDevIv00001";
// 2024-03-05 10:00:00 UTC.
inline constexpr std::int64_t kStartMillis = 1709632800000;
inline constexpr std::int64_t kTokenLifetimeSeconds = 60;
inline constexpr int kUploadsPerHour = 3;

inline std::string GamesFile() { return std::string(FENNIC_TEST_SOURCE_DIR) + "/content/server/games.json"; }

inline Server::GameSettings TestServerSettings() {
  Server::GameSettings settings;
  settings.PublicKey = kServerKey;
  settings.Iv = kServerIv;
  settings.PasswordHashIterations = 1000;
  settings.TokenLifetimeSeconds = kTokenLifetimeSeconds;
  settings.GamesFile = GamesFile();
  settings.Uploads.UserName = "fennic-dev";
  settings.Uploads.UserToken = "fennicDevUpload1";
  settings.Uploads.PerAccountPerHour = kUploadsPerHour;
  return settings;
}

// fennic-server --port 0 with the test settings written to a file.
class ServerRun {
 public:
  ServerRun() {
    const Server::GameSettings settings = TestServerSettings();
    _root.Write("settings.json", Platform::Json::Write(settings));
    _process = std::make_unique<TestSupport::ServerProcess>(
        std::vector<std::string>{"--data-dir", (_root / "data").string(), "--content-dir",
                                 (_root / "content").string(), "--settings", (_root / "settings.json").string()});
  }
  int port() const { return _process->port(); }
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(port()) + "/"; }

 private:
  TestSupport::TempFolder _root;
  std::unique_ptr<TestSupport::ServerProcess> _process;
};

// The same server in this process, on a clock the test moves.
class InProcessServer {
 public:
  InProcessServer() : clock(kStartMillis) {
    Server::GameServer::Options options;
    options.dataDir = _folder.path();
    options.settings = TestServerSettings();
    auto catalog = Server::LoadGameCatalog(options.settings.GamesFile);
    EXPECT_TRUE(catalog) << catalog.error();
    if (catalog) options.catalog = std::move(catalog).value();
    options.clock = &clock;
    auto opened = Server::GameServer::Open(std::move(options));
    EXPECT_TRUE(opened) << opened.error();
    if (!opened) return;
    _game = std::move(opened).value();
    _game->Mount(_listener);
    auto bound = _listener.Bind("127.0.0.1", 0);
    EXPECT_TRUE(bound) << bound.error();
    _listener.Start();
  }
  ~InProcessServer() { _listener.Stop(); }
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(_listener.Port()) + "/"; }
  int port() const { return _listener.Port(); }

  Server::ManualServerClock clock;

 private:
  TestSupport::TempFolder _folder;
  Server::HttpListener _listener;
  std::unique_ptr<Server::GameServer> _game;
};

using TestSupport::Png;
using TestSupport::PngSize;

}  // namespace RequestsTesting
