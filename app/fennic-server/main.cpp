// fennic-server: the reference game server and content server on one port.
//   fennic-server [--host H] [--port P] [--data-dir DIR] [--content-dir DIR] [--settings FILE]
//                 [--database URL]
// --port 0 picks a free port; the chosen address is printed as
// "listening on HOST:PORT" once the server accepts connections. Log lines
// go to standard output; SIGTERM or SIGINT stop it cleanly: no new
// connections, the requests in hand answered, the database pool closed.

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "server/content/content_service.h"
#include "server/game/game_server.h"
#include "server/http/http_listener.h"
#include "server/settings/server_settings.h"
#include "server_help.h"

namespace {

struct Flags {
  std::string host = "127.0.0.1";
  int port = 8081;
  std::string dataDir;
  std::string contentDir;
  std::string settingsFile;
  std::string database;
};

// Requests still open this long after a stop signal are cut off.
constexpr auto kStopGrace = std::chrono::seconds(20);

int Usage(const std::string& why) { return Platform::UsageError(FennicServer::kProgram, why); }

// The whole text must be a number: end == text catches input without digits, and *end catches a
// tail as in "80a". Zero passes because it asks for a free port. A number too big for long is
// clamped by strtol and so fails the range test. On failure port keeps its old value.
bool ParsePort(const char* text, int& port) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || value < 0 || value > 65535) return false;
  port = static_cast<int>(value);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (auto done = Platform::HandleCommonFlags(argc, argv, FennicServer::kProgram)) return *done;
  Platform::Log::WriteToStandardOutput();
  Flags flags;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (i + 1 >= argc) return Usage("missing value after " + flag);
    const char* value = argv[++i];
    if (flag == "--host") {
      flags.host = value;
    } else if (flag == "--port") {
      if (!ParsePort(value, flags.port)) return Usage(std::string("bad port ") + value);
    } else if (flag == "--data-dir") {
      flags.dataDir = value;
    } else if (flag == "--content-dir") {
      flags.contentDir = value;
    } else if (flag == "--settings") {
      flags.settingsFile = value;
    } else if (flag == "--database") {
      flags.database = value;
    } else {
      return Usage("unknown flag " + flag);
    }
  }
  if (flags.contentDir.empty()) {
    auto found = Platform::Resources::Find(Platform::Resource::ServedContent);
    if (!found) return Platform::MissingResource(FennicServer::kProgram, found.error());
    flags.contentDir = found->string();
  }
  if (flags.dataDir.empty()) flags.dataDir = Platform::Resources::DefaultServerDataDir().string();
  std::error_code error;
  std::filesystem::create_directories(flags.dataDir, error);
  if (error) {
    std::fprintf(stderr, "fennic-server: cannot create %s: %s\n", flags.dataDir.c_str(), error.message().c_str());
    return 1;
  }

  Server::ServerSettings settings;
  if (!flags.settingsFile.empty()) {
    auto loaded = Server::LoadServerSettings(flags.settingsFile);
    if (!loaded) {
      std::fprintf(stderr, "fennic-server: %s\n", loaded.error().c_str());
      return 1;
    }
    settings = std::move(loaded).value();
  }

  auto gameOptions = Server::GameServer::LoadOptions(flags.settingsFile);
  if (!gameOptions) {
    std::fprintf(stderr, "fennic-server: %s\n", gameOptions.error().c_str());
    return 1;
  }
  gameOptions->dataDir = flags.dataDir;
  if (!flags.database.empty()) gameOptions->settings.database.url = flags.database;
  auto game = Server::GameServer::Open(std::move(gameOptions).value());
  if (!game) {
    std::fprintf(stderr, "fennic-server: %s\n", game.error().c_str());
    return 1;
  }

  // SIGINT and SIGTERM are taken by sigwait below, never by a worker thread.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  signal(SIGPIPE, SIG_IGN);

  Server::HttpListener listener;
  listener.SetThreads(static_cast<std::size_t>(settings.loopThreads), static_cast<std::size_t>(settings.workerThreads));
  (*game)->Mount(listener);
  auto port = listener.Bind(flags.host, flags.port);
  if (!port) {
    std::fprintf(stderr, "fennic-server: %s\n", port.error().c_str());
    return 1;
  }
  std::string publicBase = (*game)->context().PublicBase();
  publicBase.pop_back();  // "{base}" in the backup file is written without it
  Server::ContentService content(flags.contentDir, settings, publicBase);
  content.Mount(listener.router());
  listener.Start();

  std::printf("listening on %s:%d\n", flags.host.c_str(), *port);
  std::fflush(stdout);

  int received = 0;
  sigwait(&stopSignals, &received);
  Platform::Log::Info("[FennicServer]", "stopping: finishing the requests in hand");
  listener.Drain(kStopGrace);
  // The game server (and with it the database pool) closes on the way out.
  game->reset();
  Platform::Log::Info("[FennicServer]", "stopped");
  return 0;
}
