/*
 * Finds out the latest package versions, then routes each package request to the content server's
 * queue or to the shipped copy's. Run starts the version step, which ends in the
 * LastestVersionInfo event, directly or after retries and a fallback. OnUpdate must be called
 * regularly, because it drives the HTTP work, the version retry, both patch queues and the delayed
 * unloads. The list of loaded packages is changed by the PackageLoaded and DestoryPackage events,
 * not by the request methods themselves.
 */
#include "framework/packages/patch_helper.h"

#include <algorithm>
#include <cctype>

#include "framework/event_ids_patch.h"
#include "framework/packages/asset_packages.h"
#include "framework/packages/backup_address_file.h"
#include "framework/packages/patch_host_server_url.h"
#include "framework/packages/version_bundle.h"
#include "framework/settings/app_configs.h"
#include "framework/settings/client_framework_config.h"
#include "framework/uni_event.h"
#include "platform/core/log.h"

namespace ClientFramework {

namespace {

constexpr const char* kTag = "Patch";

// Takes a copy so that it can be lowercased in place; the match then ignores case.
bool IsNotFound(std::string error) {
  std::transform(error.begin(), error.end(), error.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return error.find("404 not found") != std::string::npos;
}

// A package version that ships inside the app ends in "0000".
bool IsShippedVersion(const std::string& version) {
  // "120000" counts as shipped and "120001" does not. The length test comes first because size() -
  // 4 would wrap around for a shorter text.
  return version.size() >= 4 && version.compare(version.size() - 4, 4, "0000") == 0;
}

}  // namespace

PatchHelper::PatchHelper() = default;

PatchHelper::~PatchHelper() {
  // The pending callback captures `this`, so it must not outlive the object. The HTTP client is
  // touched only while AssetPackages is still initialized.
  if (_httpsRequest != 0 && AssetPackages::IsInitialized()) AssetPackages::Http().Cancel(_httpsRequest);
}

void PatchHelper::OnCreate() {
  // Run and AddPatchPackage dereference this helper, so OnCreate has to come before them.
  packageHelper = std::make_unique<PackageVersionHelper>();
  _packageLoadedList.clear();
  DelayUnloadPackagesList.clear();
  // A run that ended mid-download left its partial files behind.
  PackageCache::RemovePartialDownloads(PackageCache::DefaultRoot());
  (void)UniEvent::AddListener<std::string>(PatchEventType::PackageLoaded,
                                           Callback<std::string>::Bind<&PatchHelper::Handle_OnPackageLoaded>(this));
  (void)UniEvent::AddListener<std::string>(PatchEventType::DestoryPackage,
                                           Callback<std::string>::Bind<&PatchHelper::Handle_OnPackageDestory>(this));
}

// The listeners are bound to `this`, so they must be removed while the object still exists.
void PatchHelper::OnDestroy() {
  (void)UniEvent::RemoveListener<std::string>(PatchEventType::PackageLoaded,
                                              Callback<std::string>::Bind<&PatchHelper::Handle_OnPackageLoaded>(this));
  (void)UniEvent::RemoveListener<std::string>(PatchEventType::DestoryPackage,
                                              Callback<std::string>::Bind<&PatchHelper::Handle_OnPackageDestory>(this));
}

void PatchHelper::OnUpdate() {
  AssetPackages::Update();
  if (_versionRetryPending && _versionBackoff.IsDue()) {
    // Cleared before the request starts, since a new failure sets it again.
    _versionRetryPending = false;
    LoadVersionFile();
  }
  if (offlineHelper) offlineHelper->Update();
  if (hostServerHelper) hostServerHelper->Update();
  UpdateDelayedUnloads();
}

void PatchHelper::Run(bool releaseServer) {
  PatchHostServerUrl::Release = releaseServer;
  packageHelper->PlayMode = _playMode;
  // Only host mode needs the version file. In the other modes listeners hear LastestVersionInfo
  // before Run returns.
  if (_playMode == EPlayMode::HostPlayMode) return LoadVersionFile();
  UniEvent::Run<>(PatchEventType::LastestVersionInfo);
}

void PatchHelper::LoadVersionFile() {
  HttpsGet(
      true, PatchHostServerUrl::VersionInfoUrl(), [this](const std::string& text) { OnVersionFile(text); },
      [this] { OnVersionFileFailed(); });
}

void PatchHelper::OnVersionFile(const std::string& text) {
  auto versions = ParseVersionBundle(text);
  if (!versions) {
    Platform::Log::Error(kTag, versions.error());
    return OnVersionFileFailed();
  }
  for (const LastestPackageVersionInfo& info : *versions) {
    // Packages the file leaves out are not touched here; a version still empty later sends the
    // package to the shipped copy.
    packageHelper->SetLastestVersion(info.packageName, info.latestVersion);
  }
  _versionBackoff.Succeeded();
  UniEvent::Run<>(PatchEventType::LastestVersionInfo);
}

void PatchHelper::OnVersionFileFailed() {
  // Internal testing keeps retrying the same server with a backoff and never turns to the backups
  // or the shipped copy.
  if (AppConfigs::IsInternalTesting()) {
    _versionBackoff.Failed();
    _versionRetryPending = true;
    return;
  }
  // One round through the backup server: if its version file fails too, the
  // app starts from the shipped copy instead of circling between the two.
  if (!_triedBackups) return LoadBackupAddressFile();
  Platform::Log::Warning(kTag, "no content server answers: starting from the shipped packages");
  SetPlayMode(EPlayMode::OfflinePlayMode);
  Run(PatchHostServerUrl::Release);
}

void PatchHelper::LoadBackupAddressFile() {
  // Set before the request, so that any later failure, be it of the address file, its parsing or
  // the second version file, ends in offline mode instead of coming back here.
  _triedBackups = true;
  HttpsGet(
      true, PatchHostServerUrl::BackupAddressFileUrl(),
      [this](const std::string& text) {
        auto info = ParseBanksupUrlInfo(text, AppConfigs::appSettings().BackupHostAllowList);
        if (!info) {
          Platform::Log::Error(kTag, info.error());
          return OnVersionFileFailed();
        }
        PatchHostServerUrl::UseBackups(*info);
        LoadVersionFile();
      },
      [this] { OnVersionFileFailed(); });
}

// Runs one GET, with repeats, and ends in one of the two callbacks. `resetErrorCount` is true for
// a fresh request and false for a repeat, which keeps counting. The limit covers all attempts: if
// it were 3, the first two failures would each start another GET and the third would call
// `failedCall`.
void PatchHelper::HttpsGet(bool resetErrorCount, const std::string& url, TextCall successCall, FailedCall failedCall) {
  if (resetErrorCount) httpsErrorCount = 0;
  _httpsRequest = AssetPackages::Http().Start(
      ContentRequest(url, 10),
      [this, url, success = std::move(successCall), failed = std::move(failedCall)](Platform::HttpResponse response) {
        // Cleared before the callbacks run, because they may start the next request and store its
        // id here.
        _httpsRequest = 0;
        if (response.ok()) return success(response.body);
        Platform::Log::Warning(kTag, "GET ", url, " failed: ", response.error);
        // A missing file will not appear by asking again, so a 404 fails at once without using up
        // the attempts.
        if (!IsNotFound(response.error)) {
          ++httpsErrorCount;
          if (httpsErrorCount < HttpsErrorCountMax) return HttpsGet(false, url, success, failed);
        }
        failed();
      });
}

void PatchHelper::AddPatchPackage(const std::string& packageName, PatchStartCall startCall,
                                  PatchProgressCall progressCall, PatchCompletedCall completedCall) {
  // Without this, a package asked for again during its unload delay would still be destroyed when
  // the countdown ends.
  CancelPendingUnload(packageName);
  // A loaded package gets its start and completion calls before this returns, and no progress
  // call.
  if (IsPackageLoaded(packageName)) {
    if (startCall) startCall();
    if (completedCall) completedCall(packageName, true);
    return;
  }
  PatchHelperEvent request;
  request.Package = packageName;
  if (startCall) request.startEvent.push_back(std::move(startCall));
  if (progressCall) request.progressEvent.push_back(std::move(progressCall));
  if (completedCall) request.completedEvent.push_back(std::move(completedCall));

  // A package the version file does not list has no published version: it
  // comes from the shipped copy rather than from an address with no version.
  const std::string& version = packageHelper->LastestVersion(packageName);
  // The server is used only when all four conditions hold; otherwise the shipped copy serves the
  // package. In host mode, version "120001" is downloaded while "120000" or an empty version is
  // not.
  const bool fromHost = packageName != ClientFrameworkConfig::Package_Pre() &&
                        _playMode == EPlayMode::HostPlayMode && !version.empty() && !IsShippedVersion(version);
  if (fromHost) {
    if (!hostServerHelper) hostServerHelper = std::make_unique<PatchHostServer>(*packageHelper);
    hostServerHelper->AddPatchEvent(std::move(request));
  } else {
    if (!offlineHelper) offlineHelper = std::make_unique<PatchOffline>(*packageHelper);
    // Read before the request is added, so that it tells whether earlier work was already running.
    const bool idle = !offlineHelper->isPatching();
    offlineHelper->AddPatchEvent(std::move(request));
    // The shipped copy is on the disk: an idle queue starts on it now, not a
    // frame later (the start callbacks and, usually, the completion run
    // before this returns, as for a package already loaded).
    if (idle) offlineHelper->Update();
  }
}

bool PatchHelper::IsPackageLoaded(const std::string& packageName) const {
  return std::find(_packageLoadedList.begin(), _packageLoadedList.end(), packageName) != _packageLoadedList.end();
}

Platform::Result<std::shared_ptr<const std::string>> PatchHelper::LoadSync(const std::string& location,
                                                                           const std::string& packageName) {
  AssetPackage* package = AssetPackages::GetPackage(packageName);
  if (package == nullptr) {
    return Platform::Result<std::shared_ptr<const std::string>>::Fail("no package named " + packageName);
  }
  return package->LoadAssetSync(location);
}

std::shared_ptr<AssetLoadOperation> PatchHelper::LoadAsync(const std::string& location,
                                                           const std::string& packageName) {
  AssetPackage* package = AssetPackages::GetPackage(packageName);
  // Null means there is no such package, so callers must check before using the operation.
  return package == nullptr ? nullptr : package->LoadAssetAsync(location);
}

// A delayed unload is only queued here; UpdateDelayedUnloads carries it out. Asking again for a
// queued package restarts its countdown instead of adding a second entry.
void PatchHelper::UnloadPackage(const std::string& packageName, bool isDirect) {
  if (isDirect) return UnloadPackage(packageName);
  for (UnloadPackageDelay& pending : DelayUnloadPackagesList) {
    if (pending.packageName == packageName) {
      pending.time = Platform::SecondsToMicros(UnloadPackageDelayTime);
      return;
    }
  }
  DelayUnloadPackagesList.push_back({packageName, Platform::SecondsToMicros(UnloadPackageDelayTime)});
}

void PatchHelper::UnloadPackage(const std::string& packageName) {
  AssetPackage* package = AssetPackages::TryGetPackage(packageName);
  if (package == nullptr) return;
  package->UnloadUnusedAssets();
  AssetPackages::DestroyPackage(packageName);
  // Sent after the package is destroyed; Handle_OnPackageDestory then takes the name off the
  // loaded list, so a later request patches it anew.
  UniEvent::Run<std::string>(PatchEventType::DestoryPackage, packageName);
}

void PatchHelper::CancelPendingUnload(const std::string& packageName) {
  std::erase_if(DelayUnloadPackagesList,
                [&](const UnloadPackageDelay& pending) { return pending.packageName == packageName; });
}

// Counts the delays down in steps of TIME_CHECK rather than every frame. With a step of 2 s, a 5 s
// delay goes 3, 1, -1 and the package is unloaded at the third step.
void PatchHelper::UpdateDelayedUnloads() {
  if (DelayUnloadPackagesList.empty()) return;
  timeCheck += Platform::Time::DeltaMicros();
  const Platform::Micros step = Platform::SecondsToMicros(TIME_CHECK);
  if (timeCheck < step) return;
  // Subtracting the step instead of zeroing keeps the remainder, so the countdown does not drift.
  // At most one step is taken per call.
  timeCheck -= step;
  // Walks backwards so that erasing an entry does not shift those still to be visited.
  for (std::size_t i = DelayUnloadPackagesList.size(); i-- > 0;) {
    DelayUnloadPackagesList[i].time -= step;
    if (DelayUnloadPackagesList[i].time > 0) continue;
    // Copied because the erase below destroys the entry that holds the name.
    const std::string packageName = DelayUnloadPackagesList[i].packageName;
    DelayUnloadPackagesList.erase(DelayUnloadPackagesList.begin() + static_cast<std::ptrdiff_t>(i));
    UnloadPackage(packageName);
  }
}

void PatchHelper::Handle_OnPackageLoaded(const std::string& packageName) {
  // Refusing a second entry keeps each name in the list once, so the single erase on destruction
  // is enough.
  if (IsPackageLoaded(packageName)) {
    Platform::Log::Error(kTag, "!!!!!!![Error]   PackageLoaded:", packageName);
    return;
  }
  _packageLoadedList.push_back(packageName);
}

void PatchHelper::Handle_OnPackageDestory(const std::string& packageName) {
  const auto found = std::find(_packageLoadedList.begin(), _packageLoadedList.end(), packageName);
  if (found == _packageLoadedList.end()) {
    Platform::Log::Error(kTag, "!!!!!!![Error]   PackageUnloaded:", packageName);
    return;
  }
  _packageLoadedList.erase(found);
}

}  // namespace ClientFramework
