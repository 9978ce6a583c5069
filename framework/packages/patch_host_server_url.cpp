/*
 * Builds the content-server addresses from the app settings, the stored preferences and two
 * class-wide switches, Release and IsBackups. HostServer picks the base, HostUrl adds the app
 * path, and the version-file and package addresses are built on top of that. These two are kept
 * after their first use, so a switch changed later does not reach an address already built.
 * UseBackups therefore drops the kept version-file address itself, while package addresses stay
 * until Reset.
 */
#include "framework/packages/patch_host_server_url.h"

#include "framework/packages/package_layout.h"
#include "framework/settings/app_configs.h"
#include "framework/settings/client_framework_config.h"
#include "platform/core/app_version.h"
#include "platform/core/player_prefs.h"

namespace ClientFramework {

std::string PatchHostServerUrl::HostServer() {
  const AppSettings& settings = AppConfigs::appSettings();
  // The backup switch is tested first, so Release has no effect once it is on. The release base
  // serves as the default for the stored backup base.
  if (IsBackups) return Platform::PlayerPrefs::GetString(ClientFrameworkConfig::BundleUrlKey, settings.ReleaseContentServer);
  return Release ? settings.ReleaseContentServer : settings.LocalContentServer;
}

std::string PatchHostServerUrl::CompanyAndAppName() {
  return AppConfigs::CDN_CompanyAccount() + "/" + AppConfigs::CDN_AppName();
}

std::string PatchHostServerUrl::AppNameAndPlatformAndVersion() {
  return PackageLayout::AppNameAndPlatformAndVersion(AppConfigs::CDN_CompanyAccount(), AppConfigs::CDN_AppName(),
                                                     Platform::AppVersion(), AppConfigs::IsInternalTesting());
}

std::string PatchHostServerUrl::HostUrl() { return HostServer() + "/" + AppNameAndPlatformAndVersion(); }

const std::string& PatchHostServerUrl::VersionInfoUrl() {
  if (_versionInfoUrl.empty()) _versionInfoUrl = HostUrl() + "/" + std::string(PackageLayout::VersionInfoTxt);
  return _versionInfoUrl;
}

// The version counts only in the first call for a package name: after a call with "1", a call with
// "2" still returns the address ending in "/1". The returned reference stays valid while other
// packages are added, because map entries do not move; Reset ends it.
const std::string& PatchHostServerUrl::PackageUrl(const std::string& packageName, const std::string& packageVersion) {
  auto found = _packageUrls.find(packageName);
  if (found == _packageUrls.end()) {
    found = _packageUrls.emplace(packageName, HostUrl() + "/" + packageName + "/" + packageVersion).first;
  }
  return found->second;
}

std::string PatchHostServerUrl::BackupAddressFileUrl() {
  return Platform::PlayerPrefs::GetString(ClientFrameworkConfig::BankupsTxtKey,
                                          AppConfigs::appSettings().FallbackBackupFileUrl);
}

void PatchHostServerUrl::UseBackups(const BanksupUrlInfo& info) {
  // An empty self or server leaves the value stored earlier in place.
  if (!info.self.empty()) Platform::PlayerPrefs::SetString(ClientFrameworkConfig::BankupsTxtKey, info.self);
  Platform::PlayerPrefs::SetString(ClientFrameworkConfig::BundleUrlKey, info.bundle);
  if (!info.server.empty()) Platform::PlayerPrefs::SetString(ClientFrameworkConfig::ServerUrlKey, info.server);
  IsBackups = true;
  _versionInfoUrl.clear();
}

void PatchHostServerUrl::Reset() {
  Release = true;
  IsBackups = false;
  _versionInfoUrl.clear();
  _packageUrls.clear();
}

}  // namespace ClientFramework
