#pragma once
// The built-in "AppSettings" record: the content-server path parts, the
// build's variant label, advert ids, links and the application's identity,
// plus every address the client talks to. It ships as
// app/AppSettings.json in the shipped folder, outside every package.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/result.h"

namespace ClientFramework {

// The kind of application; this one is the solitaire app.
enum class EGame { Ostrel = 2 };

struct AppSettings {
  std::string CDN_CompanyAccount;
  std::string CDN_AppName;
  std::string More;  // the build's variant label, appended to package names
  std::string GamePackageName;
  int TextureAlphaReduce = 0;
  std::string MediationKey;
  std::string InterstitialAdUnitId;
  std::string RewardVideoAdUnitId;
  EGame AppGame = EGame::Ostrel;
  std::string ServiceEmails;
  std::string TermsOfUse;
  std::string PrivacyPolicy;
  std::string Domain;
  std::string AppId;
  std::string AppName;
  std::string UrlPrefix;

  // Addresses. None lives in code; flags on the command line override them.
  std::string GameServerUrl;            // game-server base of the local URL mode
  std::string TestServerUrl;            // game-server base of the test URL mode
  std::string ReleaseContentServer;     // HostServer when the release server is in use (no trailing slash)
  std::string LocalContentServer;       // HostServer of a development build (no trailing slash)
  std::string FallbackBackupFileUrl;    // backup address file used until one names its successor
  // Hosts that a backup address file may point the client at for good; an
  // address naming any other host is never stored.
  std::vector<std::string> BackupHostAllowList;

  // The socket layer's server: an IPv4 address and a port (optional in the
  // file; loopback and 6666 when absent).
  std::string SocketHost = "127.0.0.1";
  int SocketPort = 6666;
  // Package downloads. A manifest may claim any size: no file larger than
  // this is fetched (the package then falls back to its last good version).
  std::uint64_t MaxDownloadFileBytes = kDefaultMaxDownloadFileBytes;
  // Hosts besides the content server's own origin that its answers may
  // redirect to.
  std::vector<std::string> ContentRedirectHosts;
  // Origins ("http://127.0.0.1:8081") that player pictures may be fetched
  // from; empty (the default) means the game server's own origin.
  std::vector<std::string> ImageHosts;

  static constexpr std::uint64_t kDefaultMaxDownloadFileBytes = 256ull * 1024 * 1024;
};

// The hosts a backup address file may name unless the settings list others.
std::vector<std::string> DefaultBackupHostAllowList();

// Reads and checks the file; an error names the file and the field.
Platform::Result<AppSettings> LoadAppSettings(const std::string& path);

}  // namespace ClientFramework
