#pragma once
// The content-server addresses of the patcher, all class-wide:
//   HostServer = backup base (when IsBackups) | release base (when Release) | local base
//   HostUrl    = HostServer "/" ("InternalTesting/") company "/" app "/PC/" appVersion
//   version file = HostUrl "/version_bundle.txt" (kept until the backup is switched on)
//   package    = HostUrl "/" package "/" version (kept for the run, per package name)
// The bases come from AppSettings; the backup ones from stored preferences
// written when a backup address file was accepted.

#include <map>
#include <string>

#include "framework/packages/backup_address_file.h"
#include "platform/core/result.h"

namespace ClientFramework {

class PatchHostServerUrl {
 public:
  static inline bool Release = true;
  static inline bool IsBackups = false;

  static std::string HostServer();
  static std::string CompanyAndAppName();
  static std::string AppNameAndPlatformAndVersion();
  static std::string HostUrl();
  static const std::string& VersionInfoUrl();
  static const std::string& PackageUrl(const std::string& packageName, const std::string& packageVersion);
  // The stored "bankupstxt" when set, else the settings' fallback address.
  static std::string BackupAddressFileUrl();

  // Stores an accepted backup address file ("bankupstxt", "bundleurl",
  // "serverurl") and switches the backup base on; the cached version-file
  // address is dropped so the next request goes to the backup server.
  static void UseBackups(const BanksupUrlInfo& info);

  // Back to the start of a run; for tests.
  static void Reset();

 private:
  static inline std::string _versionInfoUrl;
  static inline std::map<std::string, std::string, std::less<>> _packageUrls;
};

}  // namespace ClientFramework
