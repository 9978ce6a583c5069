#pragma once
// The patcher: decides for each package whether it comes from the shipped
// copy or the content server, brings it to the latest published version,
// initialises it once, reports start, progress and completion, keeps the
// list of loaded packages and releases packages (at once or 180 s later).
// A managed singleton; its OnUpdate also drives the asset-package manager.

#include <memory>
#include <string>
#include <vector>

#include "framework/packages/asset_package.h"
#include "framework/packages/package_version_helper.h"
#include "framework/packages/patch_helper_event.h"
#include "framework/packages/patch_queue.h"
#include "framework/singleton.h"
#include "platform/core/backoff.h"
#include "platform/core/result.h"
#include "platform/core/time.h"

namespace ClientFramework {

struct UnloadPackageDelay {
  std::string packageName;
  Platform::Micros time = 0;  // left before the release
};

class PatchHelper final : public SingletonInstance<PatchHelper> {
 public:
  static constexpr int HttpsErrorCountMax = 3;
  static constexpr int UnloadPackageDelayTime = 180;  // seconds
  static constexpr int TIME_CHECK = 2;                // seconds

  using TextCall = std::function<void(const std::string& text)>;
  using FailedCall = std::function<void()>;

  PatchHelper();
  ~PatchHelper() override;

  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void SetPlayMode(EPlayMode mode) { _playMode = mode; }
  EPlayMode PlayMode() const { return _playMode; }

  // Starts the run: in host mode fetches the version file (then the backup
  // address file, then falls back to offline); otherwise raises
  // LastestVersionInfo at once.
  void Run(bool releaseServer);

  // Brings the package up to date and initialises it. startCall and
  // progressCall may be empty.
  void AddPatchPackage(const std::string& packageName, PatchStartCall startCall, PatchProgressCall progressCall,
                       PatchCompletedCall completedCall);

  std::string LastestVersion(const std::string& packageName) { return packageHelper->LastestVersion(packageName); }
  bool IsPackageLoaded(const std::string& packageName) const;
  const std::vector<std::string>& PackageLoadedList() const { return _packageLoadedList; }

  // Loads the asset `location` of a package the manager knows; loading from
  // an unknown package is a programming error (logged, and a failure).
  Platform::Result<std::shared_ptr<const std::string>> LoadSync(const std::string& location,
                                                                const std::string& packageName);
  std::shared_ptr<AssetLoadOperation> LoadAsync(const std::string& location, const std::string& packageName);

  // isDirect: release now; else 180 s from now (a repeat restarts the 180 s,
  // AddPatchPackage cancels it).
  void UnloadPackage(const std::string& packageName, bool isDirect);
  void UnloadPackage(const std::string& packageName);
  int DelayUnloadPackageCount() const { return static_cast<int>(DelayUnloadPackagesList.size()); }

  // GET with a 10 s timeout and at most three attempts; an error whose text
  // contains "404 not found" (any case) gives up at once.
  void HttpsGet(bool resetErrorCount, const std::string& url, TextCall successCall, FailedCall failedCall);

  int httpsErrorCount = 0;
  std::unique_ptr<PackageVersionHelper> packageHelper;
  std::unique_ptr<PatchOffline> offlineHelper;
  std::unique_ptr<PatchHostServer> hostServerHelper;
  std::vector<UnloadPackageDelay> DelayUnloadPackagesList;

 private:
  void Handle_OnPackageLoaded(const std::string& packageName);
  void Handle_OnPackageDestory(const std::string& packageName);
  void LoadVersionFile();
  void OnVersionFile(const std::string& text);
  void OnVersionFileFailed();
  void LoadBackupAddressFile();
  void UpdateDelayedUnloads();
  void CancelPendingUnload(const std::string& packageName);

  EPlayMode _playMode = EPlayMode::HostPlayMode;
  std::vector<std::string> _packageLoadedList;
  Platform::Micros timeCheck = 0;
  // Internal-testing builds retry the version file without limit: with back-off.
  Platform::Backoff _versionBackoff;
  bool _versionRetryPending = false;
  bool _triedBackups = false;
  std::uint64_t _httpsRequest = 0;
};

}  // namespace ClientFramework
