#include "framework/settings/app_configs.h"

#include "framework/packages/backup_address_file.h"
#include "platform/core/paths.h"

namespace ClientFramework {

Platform::Status AppConfigs::Init(bool isInternalTesting, EUrlMode urlMode) {
  const auto appFolder = Platform::Paths::ContentPath() / "app";
  auto settings = LoadAppSettings((appFolder / "AppSettings.json").string());
  if (!settings) return settings.status();
  auto secrets = LoadSecrets((appFolder / "secrets.json").string());
  if (!secrets) return secrets.status();
  // Both files are loaded before anything is stored, so a bad secrets.json cannot leave new
  // settings beside old secrets.
  Set(isInternalTesting, urlMode, std::move(settings).value(), std::move(secrets).value());
  return Platform::Status::Ok();
}

void AppConfigs::Set(bool isInternalTesting, EUrlMode urlMode, AppSettings settings, Secrets secrets) {
  _isInternalTesting = isInternalTesting;
  _urlMode = urlMode;
  _appSettings = std::move(settings);
  _secrets = std::move(secrets);
}

void AppConfigs::OverrideContentServer(const std::string& hostServer) {
  // HostServer carries no trailing slash; the package addresses add their own.
  std::string base = hostServer;
  while (!base.empty() && base.back() == '/') base.pop_back();
  _appSettings.ReleaseContentServer = base;
  _appSettings.LocalContentServer = base;
  _appSettings.FallbackBackupFileUrl = base + "/Vellmar/game_url.txt";
  _appSettings.BackupHostAllowList.clear();
  if (auto host = HostOfAddress(base)) _appSettings.BackupHostAllowList.push_back(*host);
}

void AppConfigs::OverrideGameServer(const std::string& baseUrl) {
  // The production domain names the same server: the event address and the
  // start-up payload's own addresses follow it.
  std::string base = baseUrl;
  if (!base.empty() && base.back() != '/') base.push_back('/');
  _appSettings.GameServerUrl = base;
  _appSettings.Domain = base;
}

void AppConfigs::OverrideServers(const std::string& gameServer, const std::string& contentServer) {
  std::string content = contentServer;
  if (content.empty() && !gameServer.empty()) content = gameServer + (gameServer.back() == '/' ? "" : "/") + "content";
  if (!content.empty()) OverrideContentServer(content);
  if (!gameServer.empty()) OverrideGameServer(gameServer);
}

}  // namespace ClientFramework
