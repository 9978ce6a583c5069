#pragma once
// fennic-server's settings file (content/server/settings.json). This module
// reads what the listener and the content service use; game modules add
// their own fields to the same file.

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
};

// Fields the file leaves out keep their defaults; a field of the wrong type
// is an error naming the file and the field.
Platform::Result<ServerSettings> LoadServerSettings(const std::string& path);

}  // namespace Server
