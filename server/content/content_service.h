#pragma once
// Serves the content-server folder under /content/: GET and HEAD, single
// byte ranges, exact lengths; and the backup address file from the
// settings. Every path is opened through OpenFileBelow, so nothing outside
// the folder is ever served.

#include <string>

#include "server/http/router.h"
#include "server/settings/server_settings.h"

namespace Server {

class ContentService {
 public:
  static constexpr const char* kPrefix = "/content/";

  // `baseUrl` is this server's public base without its last "/"
  // ("http://HOST:PORT"), for "{base}" in the backup file.
  ContentService(std::string contentDir, ServerSettings settings, std::string baseUrl);

  void Mount(Router& router) const;

 private:
  void Serve(const RouteRequest& request, httplib::Response& response) const;
  std::string BackupFileText() const;

  std::string _contentDir;
  ServerSettings _settings;
  std::string _baseUrl;
};

}  // namespace Server
