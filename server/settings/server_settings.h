#pragma once
// fennic-server's settings file (content/server/settings.json). This module
// reads what the listener and the content service use; game modules add
// their own fields to the same file.

#include <cstdint>
#include <string>

#include "platform/core/result.h"

namespace Server {

struct ServerSettings {
  // The backup address file served to clients whose main content server
  // failed: {"self", "bundle", "server"}. "{base}" in a value stands for this
  // server's own "http://HOST:PORT". An empty BackupFilePath serves none.
  std::string BackupFilePath = "Vellmar/game_url.txt";  // below /content/
  std::string BackupSelf = "{base}/content/Vellmar/game_url.txt";
  std::string BackupBundle = "{base}/content";
  std::string BackupServer = "{base}/";
  // Threads of the listener's event loop, and of the pool that decides game
  // requests (they wait on the database); 0: one per core.
  std::int64_t loopThreads = 0;
  std::int64_t workerThreads = 0;
};

// Fields the file leaves out keep their defaults; a field of the wrong type
// is an error naming the file and the field.
Platform::Result<ServerSettings> LoadServerSettings(const std::string& path);

}  // namespace Server
