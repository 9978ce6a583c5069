#pragma once
// Downloads the files a package's active manifest needs and the device lacks:
// up to `downloadingMaxNumber` at once, each file tried up to
// `failedTryAgain` times, each request bounded by the timeout.
//
// A file lands under a temporary name, is checked against the manifest
// (size and CRC-32) and only then renamed into the cache; a file that fails
// the check counts as a failed attempt. When one file has used all its
// attempts the downloader fails and drops the transfers still running. A
// manifest may claim any size: a file above `maxFileBytes` fails the
// downloader before anything is fetched.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/packages/asset_operation.h"
#include "framework/packages/package_manifest.h"

namespace ClientFramework {

class AssetPackage;

class ResourceDownloaderOperation final : public AsyncOperation {
 public:
  // (totalDownloadCount, currentDownloadCount, totalDownloadBytes, currentDownloadBytes)
  using ProgressCallback = std::function<void(int, int, std::uint64_t, std::uint64_t)>;

  ResourceDownloaderOperation(AssetPackage& package, std::vector<PackageFile> files, int downloadingMaxNumber,
                              int failedTryAgain, int timeoutSeconds, std::uint64_t maxFileBytes);
  ~ResourceDownloaderOperation() override;

  int TotalDownloadCount() const { return static_cast<int>(_files.size()); }
  std::uint64_t TotalDownloadBytes() const { return _totalBytes; }
  int CurrentDownloadCount() const { return _doneCount; }
  std::uint64_t CurrentDownloadBytes() const;

  // Called once a frame at most, whenever the counts have moved.
  void SetProgressCallback(ProgressCallback callback) { _onProgress = std::move(callback); }
  // Nothing is fetched before this; with nothing to fetch it succeeds at once.
  void BeginDownload();

 private:
  struct Transfer {
    std::size_t file;
    std::uint64_t received = 0;
  };

  void Update() override;
  void OnAbort() override;
  void StartNext();
  void OnFinished(std::uint64_t request, bool ok, const std::string& error);

  AssetPackage* _package;
  std::vector<PackageFile> _files;
  std::vector<int> _attempts;
  std::vector<std::size_t> _waiting;  // indexes of files to (re)start, front first
  std::map<std::uint64_t, Transfer> _running;
  int _maxRunning;
  int _maxAttempts;
  int _timeoutSeconds;
  bool _begun = false;
  int _doneCount = 0;
  std::uint64_t _doneBytes = 0;
  std::uint64_t _totalBytes = 0;
  std::uint64_t _reportedBytes = ~std::uint64_t{0};
  int _reportedCount = -1;
  std::string _failure;
  ProgressCallback _onProgress;
  // Lets HTTP callbacks notice that this operation is gone.
  std::shared_ptr<ResourceDownloaderOperation*> _self;
};

}  // namespace ClientFramework
