#pragma once
// One named, versioned asset package: where its files come from (the
// content server through the download cache, or the shipped copy), its
// active manifest, and the operations the patcher runs on it. Assets are
// looked up by address; every file is checked against the manifest (size and
// CRC-32) before its bytes are handed out.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/packages/asset_operation.h"
#include "framework/packages/package_cache.h"
#include "framework/packages/package_manifest.h"
#include "platform/core/net/http_client.h"
#include "platform/core/result.h"

namespace ClientFramework {

enum class EPlayMode { EditorSimulateMode = 0, OfflinePlayMode = 1, HostPlayMode = 2, WebPlayMode = 3 };

class ResourceDownloaderOperation;
class AssetPackage;

// Finds the package's new version on the content server (or in the shipped copy).
class UpdatePackageVersionOperation final : public AsyncOperation {
 public:
  const std::string& PackageVersion() const { return _version; }

 private:
  friend class AssetPackage;
  explicit UpdatePackageVersionOperation(AssetPackage& package, int timeoutSeconds);
  void Update() override;
  void OnAbort() override;

  AssetPackage* _package;
  int _timeoutSeconds;
  std::uint64_t _request = 0;
  bool _started = false;
  std::string _version;
};

// Makes a version's manifest the active one (from the cache, the server or
// the shipped copy).
class UpdatePackageManifestOperation final : public AsyncOperation {
 private:
  friend class AssetPackage;
  UpdatePackageManifestOperation(AssetPackage& package, std::string version, bool saveVersion, int timeoutSeconds);
  void Update() override;
  void OnAbort() override;
  void Activate(const std::string& text, bool fromServer);

  AssetPackage* _package;
  std::string _version;
  bool _saveVersion;
  int _timeoutSeconds;
  std::uint64_t _request = 0;
  bool _started = false;
};

// An asset load; done on the manager's next update.
class AssetLoadOperation final : public AsyncOperation {
 public:
  const std::string& Address() const { return _address; }
  // The asset's bytes once succeeded.
  std::shared_ptr<const std::string> Bytes() const { return _bytes; }

 private:
  friend class AssetPackage;
  AssetLoadOperation(AssetPackage& package, std::string address);
  void Update() override;

  AssetPackage* _package;
  std::string _address;
  std::shared_ptr<const std::string> _bytes;
};

// A GET to the content server: its redirects stay on the server's origin
// or the hosts the settings list (ContentRedirectHosts).
Platform::HttpRequest ContentRequest(const std::string& url, int timeoutSeconds);

class AssetPackage {
 public:
  explicit AssetPackage(std::string packageName);
  ~AssetPackage();
  AssetPackage(const AssetPackage&) = delete;
  AssetPackage& operator=(const AssetPackage&) = delete;

  const std::string& PackageName() const { return _name; }
  EPlayMode PlayMode() const { return _mode; }
  bool IsInitialized() const { return _initialized; }
  // The package's folder on the content server (host mode).
  const std::string& PackageUrl() const { return _packageUrl; }
  const PackageManifest* ActiveManifest() const { return _manifest ? &*_manifest : nullptr; }
  const PackageCache& Cache() const { return _cache; }

  // Host mode: files come from `packageUrl` + "/" + file name, or from the
  // shipped copy when the built-in query lists them. Offline (and the
  // editor's simulation, which a device build treats as offline): the
  // shipped copy only, every file checked before the package counts as
  // initialised.
  std::shared_ptr<AsyncOperation> InitializeAsync(EPlayMode mode, std::string packageUrl = {});
  std::shared_ptr<UpdatePackageVersionOperation> UpdatePackageVersionAsync(int timeoutSeconds = 60);
  std::shared_ptr<UpdatePackageManifestOperation> UpdatePackageManifestAsync(std::string version,
                                                                             bool savePackageVersion = true,
                                                                             int timeoutSeconds = 60);
  std::shared_ptr<ResourceDownloaderOperation> CreateResourceDownloader(int downloadingMaxNumber = 10,
                                                                        int failedTryAgain = 3,
                                                                        int timeoutSeconds = 60);
  // Host mode: keeps the active manifest (and the version) in the cache now
  // that every file it names has passed its check, then removes what it
  // does not name. A manifest from the server is kept only here, so one that
  // lies about its files is fetched again on the next run, never reused.
  std::shared_ptr<AsyncOperation> ClearUnusedCacheFilesAsync();
  // After the active version failed to patch: makes the newest good version
  // active instead, the last one patched whole (from the cache) or the
  // shipped copy, whichever is newer and has every file intact. Returns the
  // version now active; nothing changes when there is none.
  Platform::Result<std::string> FallBackToGoodVersion();
  // Drops loaded assets nobody holds any more.
  void UnloadUnusedAssets();

  // Loads an asset's bytes now; an unknown address or a file that fails its
  // check is an error (a cached file that fails is removed, so the next
  // update fetches it again).
  Platform::Result<std::shared_ptr<const std::string>> LoadAssetSync(const std::string& address);
  std::shared_ptr<AssetLoadOperation> LoadAssetAsync(const std::string& address);
  bool HasAsset(const std::string& address) const;

  // Files of the active manifest that are neither cached nor shipped intact.
  std::vector<PackageFile> FilesToDownload() const;

  // Advances this package's operations; the manager calls it once a frame.
  void UpdateOperations();
  // Fails every operation still running (the package is going away).
  void AbortOperations();

 private:
  friend class UpdatePackageVersionOperation;
  friend class UpdatePackageManifestOperation;
  friend class InitializeOperation;

  template <typename T>
  std::shared_ptr<T> Track(std::shared_ptr<T> operation);
  Platform::Status InitializeOffline();
  Platform::Result<std::string> ReadShipped(const std::string& fileName) const;
  // Listed by the built-in query and matching its manifest entry on disk.
  bool ShippedIntact(const PackageFile& file) const;
  std::filesystem::path SourceOf(const PackageFile& file, bool& cached) const;

  std::string _name;
  PackageCache _cache;
  EPlayMode _mode = EPlayMode::HostPlayMode;
  bool _initialized = false;
  std::string _packageUrl;
  std::optional<PackageManifest> _manifest;
  // The server's manifest text of the active version, until its files pass.
  struct Unconfirmed {
    std::string text;
    bool saveVersion = false;
  };
  std::optional<Unconfirmed> _unconfirmed;
  std::map<std::string, std::shared_ptr<const std::string>, std::less<>> _loaded;
  std::vector<std::shared_ptr<AsyncOperation>> _operations;
};

}  // namespace ClientFramework
