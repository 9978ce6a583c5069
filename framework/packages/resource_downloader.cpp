#include "framework/packages/resource_downloader.h"

#include <chrono>
#include <filesystem>
#include <set>

#include "framework/packages/asset_package.h"
#include "framework/packages/asset_packages.h"
#include "framework/packages/package_file_check.h"
#include "framework/settings/app_configs.h"
#include "platform/core/log.h"

namespace ClientFramework {

namespace fs = std::filesystem;

namespace {

// "a.bundle" becomes "a.bundle.fetch" in the same directory. An incomplete or unchecked download
// thus never stands under the final name, and the later rename stays within one directory.
fs::path FetchPath(const fs::path& finalPath) {
  fs::path fetch = finalPath;
  fetch += ".fetch";
  return fetch;
}

}  // namespace

ResourceDownloaderOperation::ResourceDownloaderOperation(AssetPackage& package, std::vector<PackageFile> files,
                                                         int downloadingMaxNumber, int failedTryAgain,
                                                         int timeoutSeconds, std::uint64_t maxFileBytes)
    : _package(&package),
      _maxRunning(downloadingMaxNumber > 0 ? downloadingMaxNumber : 1),
      _maxAttempts(failedTryAgain > 0 ? failedTryAgain : 1),
      _timeoutSeconds(timeoutSeconds),
      _self(std::make_shared<ResourceDownloaderOperation*>(this)) {
  // Files with the same content share one cache entry: fetch it once.
  std::set<std::pair<std::uint32_t, std::uint64_t>> seen;
  for (PackageFile& file : files) {
    if (!seen.emplace(file.FileCRC32, file.FileSize).second) continue;
    if (file.FileSize > maxFileBytes && _failure.empty()) {
      _failure = package.PackageName() + ": " + file.FileName + " claims " + std::to_string(file.FileSize) +
                 " bytes, more than the download limit of " + std::to_string(maxFileBytes) +
                 " bytes (MaxDownloadFileBytes)";
    }
    _totalBytes += file.FileSize;
    _files.push_back(std::move(file));
  }
  _attempts.assign(_files.size(), 0);
  for (std::size_t i = 0; i < _files.size(); ++i) _waiting.push_back(i);
}

// The HTTP callbacks hold _self and not the object. It is set to null before the transfers are
// cancelled, so a callback arriving during or after destruction does nothing.
ResourceDownloaderOperation::~ResourceDownloaderOperation() {
  *_self = nullptr;
  OnAbort();
}

// The sum can go down: with 100 bytes done and 30 received by a running transfer it is 130, and if
// that transfer fails it is 100 again.
std::uint64_t ResourceDownloaderOperation::CurrentDownloadBytes() const {
  std::uint64_t bytes = _doneBytes;
  for (const auto& [id, transfer] : _running) bytes += transfer.received;
  return bytes;
}

void ResourceDownloaderOperation::BeginDownload() { _begun = true; }

void ResourceDownloaderOperation::Update() {
  if (!_begun) return;
  // Checked before StartNext, so no further file is started once one has failed for good.
  if (!_failure.empty()) return Fail(_failure);
  StartNext();
  if (_onProgress) {
    const std::uint64_t bytes = CurrentDownloadBytes();
    // Progress is reported only when something changed. The count is compared too, because a file
    // that finishes may leave the byte sum as it was.
    if (bytes != _reportedBytes || _doneCount != _reportedCount) {
      _reportedBytes = bytes;
      _reportedCount = _doneCount;
      if (!_files.empty()) _onProgress(TotalDownloadCount(), _doneCount, _totalBytes, bytes);
    }
  }
  // An empty list gives 0 of 0 and succeeds on the first Update after BeginDownload.
  if (_doneCount == TotalDownloadCount()) Succeed();
}

void ResourceDownloaderOperation::StartNext() {
  while (!_waiting.empty() && static_cast<int>(_running.size()) < _maxRunning) {
    const std::size_t index = _waiting.front();
    _waiting.erase(_waiting.begin());
    const PackageFile& file = _files[index];
    ++_attempts[index];
    const fs::path target = _package->Cache().FilePath(file);
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    auto request = Platform::HttpRequest::Download(_package->PackageUrl() + "/" + file.FileName, FetchPath(target),
                                                   std::chrono::seconds(_timeoutSeconds));
    request.redirectHosts = AppConfigs::appSettings().ContentRedirectHosts;
    // A server sending more than the manifest says is cut off early.
    request.maxBodyBytes = file.FileSize;
    auto self = _self;
    auto requestId = std::make_shared<std::uint64_t>(0);
    request.onProgress = [self, requestId](const Platform::HttpProgress& progress) {
      if (*self == nullptr) return;
      const auto running = (*self)->_running.find(*requestId);
      if (running != (*self)->_running.end()) running->second.received = progress.received;
    };
    *requestId = AssetPackages::Http().Start(std::move(request), [self, requestId](Platform::HttpResponse response) {
      if (*self != nullptr) (*self)->OnFinished(*requestId, response.ok(), response.error);
    });
    _running.emplace(*requestId, Transfer{index});
  }
}

void ResourceDownloaderOperation::OnFinished(std::uint64_t request, bool ok, const std::string& error) {
  const auto running = _running.find(request);
  // A transfer that is no longer listed, for example after an abort, is ignored.
  if (running == _running.end()) return;
  const std::size_t index = running->second.file;
  _running.erase(running);
  const PackageFile& file = _files[index];
  const fs::path target = _package->Cache().FilePath(file);
  const fs::path fetched = FetchPath(target);
  std::string why = error;
  if (ok) {
    // The file is checked under its temporary name and moved only if it matches the manifest
    // entry. A failed check or a failed move counts as a failed attempt, just like a transfer
    // error.
    auto checked = CheckPackageFile(fetched, file);
    if (checked.ok()) {
      std::error_code renameError;
      fs::rename(fetched, target, renameError);
      if (!renameError) {
        ++_doneCount;
        _doneBytes += file.FileSize;
        return;
      }
      why = "cannot move " + fetched.string() + " into the cache: " + renameError.message();
    } else {
      why = checked.message();
    }
  }
  std::error_code ignored;
  // Leftovers are removed so that the next attempt does not meet them; there may be no file at
  // all, hence the ignored error.
  fs::remove(fetched, ignored);
  Platform::Log::Warning("Patch", _package->PackageName(), ": ", file.FileName, " attempt ", _attempts[index], " of ",
                         _maxAttempts, " failed: ", why);
  // With three attempts allowed, the first and second failure put the file at the back of the
  // line, behind those still waiting, and the third is final.
  if (_attempts[index] < _maxAttempts) {
    _waiting.push_back(index);
    return;
  }
  // The first final failure is kept as the reason; later ones are only logged.
  if (_failure.empty()) _failure = _package->PackageName() + ": " + file.FileName + " failed: " + why;
}

void ResourceDownloaderOperation::OnAbort() {
  // The HTTP client is reached through AssetPackages, so once that is no longer initialised the
  // transfers are just forgotten and not cancelled.
  if (!AssetPackages::IsInitialized()) {
    _running.clear();
    return;
  }
  for (const auto& [id, transfer] : _running) AssetPackages::Http().Cancel(id);
  _running.clear();
  _waiting.clear();
}

}  // namespace ClientFramework
