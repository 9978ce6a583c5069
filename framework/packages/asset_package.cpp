/*
 * Takes one package from a version string to loaded bytes, through operations the package keeps in
 * a list and steps on every UpdateOperations call. A patch run in host mode finds a version,
 * activates its manifest, downloads the files that are neither cached nor shipped intact, and then
 * confirms the result in the cache. The operations hold a raw pointer to the package and share its
 * active manifest, its loaded assets and the record of what is still unconfirmed. Outside host
 * mode the version and the manifest come from the shipped copy instead. Both kinds of load end in
 * LoadAssetSync, which checks a file's bytes before keeping them.
 */
#include "framework/packages/asset_package.h"

#include <algorithm>
#include <chrono>

#include "framework/packages/asset_packages.h"
#include "framework/packages/buildin_files.h"
#include "framework/packages/package_file_check.h"
#include "framework/packages/package_files.h"
#include "framework/packages/package_layout.h"
#include "framework/packages/package_names.h"
#include "framework/packages/resource_downloader.h"
#include "framework/settings/app_configs.h"
#include "platform/core/log.h"

namespace ClientFramework {

namespace fs = std::filesystem;

namespace {

constexpr const char* kTag = "Patch";
// 16 MiB, the limit for a manifest from the server and for the shipped version and manifest files
// that ReadShipped reads.
constexpr std::uint64_t kMaxManifestBytes = 16 * 1024 * 1024;
// 2 GiB. The shift is done on a 64-bit one because 1 << 31 on a 32-bit int gives a negative
// number, which would become a huge limit once converted.
constexpr std::uint64_t kMaxAssetBytes = std::uint64_t{1} << 31;

// An operation whose whole work is done in its first step.
class ImmediateOperation final : public AsyncOperation {
 public:
  // The work runs at the first step and not here, so it sees the package as it is then, and its
  // status decides whether the operation succeeds.
  explicit ImmediateOperation(std::function<Platform::Status()> work) : _work(std::move(work)) {}

 private:
  void Update() override {
    const Platform::Status status = _work();
    if (status.ok()) {
      Succeed();
    } else {
      Fail(status.message());
    }
  }
  std::function<Platform::Status()> _work;
};

// Text of nothing but white space gives an empty string. For " 1.2\r\n" the first kept index is 1
// and the last is 3, so 3 characters remain: "1.2".
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

}  // namespace

// Sets no limit on the body; the version and manifest operations each add their own before they
// start the request.
Platform::HttpRequest ContentRequest(const std::string& url, int timeoutSeconds) {
  auto request = Platform::HttpRequest::Get(url, std::chrono::seconds(timeoutSeconds));
  request.redirectHosts = AppConfigs::appSettings().ContentRedirectHosts;
  return request;
}

namespace {

std::int64_t NowMillis() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

// ---------------------------------------------------------------------------

UpdatePackageVersionOperation::UpdatePackageVersionOperation(AssetPackage& package, int timeoutSeconds)
    : _package(&package), _timeoutSeconds(timeoutSeconds) {}

// The request outlives the step that starts it, so the flag keeps a later step from starting a
// second one while the first is pending.
void UpdatePackageVersionOperation::Update() {
  if (_started) return;
  _started = true;
  if (_package->PlayMode() != EPlayMode::HostPlayMode) {
    auto text = _package->ReadShipped(PackageLayout::VersionFileName(_package->PackageName()));
    const std::string version = text ? Trimmed(*text) : std::string();
    if (!IsSafePackageVersion(version)) return Fail("the shipped copy has no version of " + _package->PackageName());
    _version = version;
    return Succeed();
  }
  // The time stamp keeps any cache on the way from answering with an old version.
  const std::string url = _package->PackageUrl() + "/" + PackageLayout::VersionFileName(_package->PackageName()) +
                          "?t=" + std::to_string(NowMillis());
  auto request = ContentRequest(url, _timeoutSeconds);
  // 1 KiB is ample for a version string and bounds what a wrong answer, such as an error page, can
  // make the client hold.
  request.maxBodyBytes = 1024;
  _request = AssetPackages::Http().Start(std::move(request), [this](Platform::HttpResponse response) {
    // Zero means no request is pending, so an abort after the answer has arrived does not cancel a
    // finished request.
    _request = 0;
    if (!response.ok()) return Fail(response.error);
    const std::string version = Trimmed(response.body);
    // The version becomes part of the manifest's file name and address, so it must pass this check
    // before _version is set.
    if (!IsSafePackageVersion(version)) return Fail("the server's version of the package is not a safe version");
    _version = version;
    Succeed();
  });
}

// The request's callback holds a raw pointer to this operation, so a pending request is cancelled
// when the operation is aborted.
void UpdatePackageVersionOperation::OnAbort() {
  if (_request != 0) AssetPackages::Http().Cancel(_request);
  _request = 0;
}

// ---------------------------------------------------------------------------

UpdatePackageManifestOperation::UpdatePackageManifestOperation(AssetPackage& package, std::string version,
                                                               bool saveVersion, int timeoutSeconds)
    : _package(&package), _version(std::move(version)), _saveVersion(saveVersion), _timeoutSeconds(timeoutSeconds) {}

// Parses and compares first and touches the package only after both pass, so a bad manifest leaves
// the active one, its loaded assets and any unconfirmed record as they were.
void UpdatePackageManifestOperation::Activate(const std::string& text, bool fromServer) {
  const std::string& name = _package->PackageName();
  auto manifest = ParsePackageManifest(text, name + " manifest " + _version, name);
  if (!manifest) return Fail(manifest.error());
  if (manifest->PackageVersion != _version) return Fail(name + ": the manifest is of another version");
  // Cached only once every file it names has passed (ClearUnusedCacheFilesAsync).
  _package->_unconfirmed.reset();
  // The text is kept only when it came from the server. A manifest read from the cache leaves it
  // empty, which tells ClearUnusedCacheFilesAsync that just the version may need saving.
  if (_package->PlayMode() == EPlayMode::HostPlayMode)
    _package->_unconfirmed = AssetPackage::Unconfirmed{fromServer ? text : std::string(), _saveVersion};
  _package->_manifest = std::move(manifest).value();
  // The same address may name a different file in the new manifest, so assets loaded under the old
  // one must not be found again. Callers that still hold such an asset keep their bytes through
  // the shared pointer.
  _package->_loaded.clear();
  Succeed();
}

void UpdatePackageManifestOperation::Update() {
  if (_started) return;
  _started = true;
  const std::string& name = _package->PackageName();
  if (!IsSafePackageVersion(_version)) return Fail(name + ": not a safe version");
  const std::string fileName = PackageLayout::ManifestFileName(name, _version);
  if (_package->PlayMode() != EPlayMode::HostPlayMode) {
    auto text = _package->ReadShipped(fileName);
    if (!text) return Fail(text.error());
    return Activate(*text, false);
  }
  // A cached manifest of this exact version spares the request, but it still goes through the
  // parse and version check in Activate.
  if (auto cached = _package->_cache.LoadManifestText(_version)) return Activate(*cached, false);
  auto request = ContentRequest(_package->PackageUrl() + "/" + fileName, _timeoutSeconds);
  request.maxBodyBytes = kMaxManifestBytes;
  _request = AssetPackages::Http().Start(std::move(request), [this](Platform::HttpResponse response) {
    _request = 0;
    if (!response.ok()) return Fail(response.error);
    Activate(response.body, true);
  });
}

void UpdatePackageManifestOperation::OnAbort() {
  if (_request != 0) AssetPackages::Http().Cancel(_request);
  _request = 0;
}

// ---------------------------------------------------------------------------

AssetLoadOperation::AssetLoadOperation(AssetPackage& package, std::string address)
    : _package(&package), _address(std::move(address)) {}

// The whole read and check happen within this one step, so a large file holds up the caller of
// UpdateOperations for as long as a synchronous load would.
void AssetLoadOperation::Update() {
  auto bytes = _package->LoadAssetSync(_address);
  if (!bytes) return Fail(bytes.error());
  _bytes = std::move(bytes).value();
  Succeed();
}

// ---------------------------------------------------------------------------

AssetPackage::AssetPackage(std::string packageName) : _name(std::move(packageName)), _cache(_name) {}

// A caller may keep an operation longer than the package it points to, so those still running are
// failed here while the members they use still exist.
AssetPackage::~AssetPackage() { AbortOperations(); }

// The list shares ownership, so an operation runs to its end even when the caller drops the
// returned pointer. UpdateOperations lets go of it once it is done.
template <typename T>
std::shared_ptr<T> AssetPackage::Track(std::shared_ptr<T> operation) {
  _operations.push_back(operation);
  return operation;
}

std::shared_ptr<AsyncOperation> AssetPackage::InitializeAsync(EPlayMode mode, std::string packageUrl) {
  return Track(std::make_shared<ImmediateOperation>([this, mode, url = std::move(packageUrl)]() {
    // Checked when the operation runs and not when it is created: of two queued initialisations
    // the second fails if the first succeeded. After a failed one the flag is still false, so
    // another attempt may follow.
    if (_initialized) return Platform::Status::Fail(_name + " is already initialised");
    if (mode == EPlayMode::WebPlayMode) return Platform::Status::Fail("the web play mode is not supported");
    // From here on there are two modes only. The editor's simulation is stored as offline, so
    // tests against HostPlayMode elsewhere cover both cases.
    _mode = mode == EPlayMode::HostPlayMode ? EPlayMode::HostPlayMode : EPlayMode::OfflinePlayMode;
    _packageUrl = url;
    if (_mode == EPlayMode::OfflinePlayMode) {
      auto status = InitializeOffline();
      if (!status.ok()) return status;
    }
    _initialized = true;
    return Platform::Status::Ok();
  }));
}

// The manifest parsed here serves the check alone and is then dropped. UpdatePackageManifestAsync
// or FallBackToGoodVersion must still make one active before an asset can be loaded.
Platform::Status AssetPackage::InitializeOffline() {
  // Offline, the shipped copy is the package: check every file of it now, so
  // a damaged copy fails the initialisation instead of a later load.
  auto version = ReadShipped(PackageLayout::VersionFileName(_name));
  if (!version) return Platform::Status::Fail(_name + ": no shipped copy: " + version.error());
  auto text = ReadShipped(PackageLayout::ManifestFileName(_name, Trimmed(*version)));
  if (!text) return Platform::Status::Fail(text.error());
  auto manifest = ParsePackageManifest(*text, _name + " shipped manifest", _name);
  if (!manifest) return manifest.status();
  for (const PackageFile& file : manifest->Files) {
    if (!BuildinFiles::Query(_name, file)) {
      return Platform::Status::Fail(_name + ": " + file.FileName + " is not in the shipped copy");
    }
    auto checked = CheckPackageFile(BuildinFiles::FilePath(_name, file.FileName), file);
    if (!checked.ok()) return checked;
  }
  return Platform::Status::Ok();
}

Platform::Result<std::string> AssetPackage::ReadShipped(const std::string& fileName) const {
  return ReadWholeFile(BuildinFiles::PackageFolder(_name) / fileName, kMaxManifestBytes);
}

std::shared_ptr<UpdatePackageVersionOperation> AssetPackage::UpdatePackageVersionAsync(int timeoutSeconds) {
  return Track(std::shared_ptr<UpdatePackageVersionOperation>(new UpdatePackageVersionOperation(*this, timeoutSeconds)));
}

std::shared_ptr<UpdatePackageManifestOperation> AssetPackage::UpdatePackageManifestAsync(std::string version,
                                                                                         bool savePackageVersion,
                                                                                         int timeoutSeconds) {
  return Track(std::shared_ptr<UpdatePackageManifestOperation>(
      new UpdatePackageManifestOperation(*this, std::move(version), savePackageVersion, timeoutSeconds)));
}

std::shared_ptr<ResourceDownloaderOperation> AssetPackage::CreateResourceDownloader(int downloadingMaxNumber,
                                                                                    int failedTryAgain,
                                                                                    int timeoutSeconds) {
  // The list of files is fixed now, from the manifest active at this moment, so create the
  // downloader after the manifest operation has succeeded. Without an active manifest the list is
  // empty.
  return Track(std::make_shared<ResourceDownloaderOperation>(*this, FilesToDownload(), downloadingMaxNumber,
                                                             failedTryAgain, timeoutSeconds,
                                                             AppConfigs::appSettings().MaxDownloadFileBytes));
}

// Call this only after the downloads have succeeded: it takes the files as passed and does not
// check them again. A failed save is logged and does not fail the operation, since the files
// themselves can still be used.
std::shared_ptr<AsyncOperation> AssetPackage::ClearUnusedCacheFilesAsync() {
  return Track(std::make_shared<ImmediateOperation>([this]() {
    if (_mode != EPlayMode::HostPlayMode || !_manifest) return Platform::Status::Ok();
    if (_unconfirmed) {
      const std::string& version = _manifest->PackageVersion;
      // The manifest goes before the version, because FallBackToGoodVersion starts from the saved
      // version and then needs the manifest text stored for it.
      if (!_unconfirmed->text.empty()) {
        auto saved = _cache.SaveManifest(version, _unconfirmed->text);
        if (!saved.ok()) Platform::Log::Warning(kTag, _name, ": cannot cache the manifest: ", saved.message());
      }
      if (_unconfirmed->saveVersion) {
        auto saved = _cache.SaveVersion(version);
        if (!saved.ok()) Platform::Log::Warning(kTag, _name, ": cannot save the version: ", saved.message());
      }
      _unconfirmed.reset();
    }
    _cache.ClearUnused(*_manifest);
    return Platform::Status::Ok();
  }));
}

// Gathers up to two candidates, orders them by version and takes the first that proves whole. The
// package's state changes only after every check has passed, which is why a failure leaves the
// current manifest active.
Platform::Result<std::string> AssetPackage::FallBackToGoodVersion() {
  using Out = Platform::Result<std::string>;
  struct Candidate {
    std::string version;
    Platform::Result<std::string> text;
    const char* from;
  };
  std::vector<Candidate> candidates;
  if (const std::string cached = _cache.LoadVersion(); !cached.empty())
    candidates.push_back({cached, _cache.LoadManifestText(cached), "cached"});
  if (auto shipped = ReadShipped(PackageLayout::VersionFileName(_name))) {
    const std::string version = Trimmed(*shipped);
    if (IsSafePackageVersion(version))
      candidates.push_back({version, ReadShipped(PackageLayout::ManifestFileName(_name, version)), "shipped"});
  }
  // The sort is stable, so when both candidates have the same version the cached one, added first,
  // is tried first.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return IsNewerPackageVersion(a.version, b.version); });
  for (Candidate& candidate : candidates) {
    if (!candidate.text) continue;
    auto manifest = ParsePackageManifest(*candidate.text, _name + " " + candidate.from + " manifest", _name);
    // The manifest must carry the version it was stored under; otherwise the returned string would
    // name a version that is not the active one.
    if (!manifest || manifest->PackageVersion != candidate.version) continue;
    // Files may come from either place: a cached version can rely on shipped files that did not
    // change since, and these were never downloaded.
    const bool whole = std::all_of(manifest->Files.begin(), manifest->Files.end(),
                                   [this](const PackageFile& file) { return _cache.Has(file) || ShippedIntact(file); });
    if (!whole) continue;
    _manifest = std::move(manifest).value();
    _unconfirmed.reset();
    _loaded.clear();
    return candidate.version + " (" + candidate.from + ")";
  }
  return Out::Fail(_name + " has no other version with every file intact");
}

void AssetPackage::UnloadUnusedAssets() {
  for (auto it = _loaded.begin(); it != _loaded.end();) {
    // A count of 1 means the map is the only holder. A finished load operation that someone still
    // keeps also holds the bytes, so its asset stays.
    it = it->second.use_count() == 1 ? _loaded.erase(it) : std::next(it);
  }
}

std::vector<PackageFile> AssetPackage::FilesToDownload() const {
  std::vector<PackageFile> files;
  if (!_manifest || _mode != EPlayMode::HostPlayMode) return files;
  for (const PackageFile& file : _manifest->Files) {
    // The cache is asked first because ShippedIntact checks the file on disk, a cost that cached
    // files need not pay.
    if (_cache.Has(file) || ShippedIntact(file)) continue;
    files.push_back(file);
  }
  return files;
}

bool AssetPackage::ShippedIntact(const PackageFile& file) const {
  if (!BuildinFiles::Query(_name, file)) return false;
  // The built-in list only says what was shipped; a file damaged on disk
  // since is fetched like a missing one, so the package never counts as
  // loaded with a file that would fail its load.
  const Platform::Status checked = CheckPackageFile(BuildinFiles::FilePath(_name, file.FileName), file);
  if (!checked.ok()) Platform::Log::Warning(kTag, checked.message(), "; fetching it from the content server");
  return checked.ok();
}

bool AssetPackage::HasAsset(const std::string& address) const {
  return _manifest && _manifest->FindByAddress(address) != nullptr;
}

// Reports through `cached` where the path lies, since LoadAssetSync may delete a bad cached file
// but never a shipped one. The shipped path is returned without checking that the file exists.
fs::path AssetPackage::SourceOf(const PackageFile& file, bool& cached) const {
  cached = _mode == EPlayMode::HostPlayMode && _cache.Has(file);
  if (cached) return _cache.FilePath(file);
  return BuildinFiles::FilePath(_name, file.FileName);
}

Platform::Result<std::shared_ptr<const std::string>> AssetPackage::LoadAssetSync(const std::string& address) {
  using Out = Platform::Result<std::shared_ptr<const std::string>>;
  // An asset already loaded is shared and not read again. Activating another manifest empties this
  // map, so a hit belongs to the active one.
  if (const auto found = _loaded.find(address); found != _loaded.end()) return found->second;
  if (!_manifest) return Out::Fail(_name + ": no manifest is active");
  const PackageFile* file = _manifest->FindByAddress(address);
  if (file == nullptr) return Out::Fail(_name + " has no asset \"" + address + "\"");
  bool cached = false;
  const fs::path source = SourceOf(*file, cached);
  // Only host mode can have a file that is neither cached nor shipped yet. Offline the query is
  // skipped, and a missing file fails in the read below.
  if (!cached && (_mode == EPlayMode::HostPlayMode && !BuildinFiles::Query(_name, *file))) {
    return Out::Fail(_name + ": " + file->FileName + " is not downloaded");
  }
  auto bytes = ReadWholeFile(source, kMaxAssetBytes);
  if (!bytes) return bytes.status();
  auto checked = CheckPackageBytes(*bytes, *file, source.string());
  if (!checked.ok()) {
    Platform::Log::Error(kTag, checked.message());
    if (cached) {
      std::error_code ignored;
      fs::remove(source, ignored);
    }
    return checked;
  }
  // The size and CRC-32 cover the stored file with its leading filler, so the filler is cut off
  // only after the check. With a FileOffset of 16, a stored file of 116 bytes gives an asset of
  // 100.
  auto asset = std::make_shared<const std::string>(bytes->substr(_manifest->FileOffset));
  _loaded[address] = asset;
  return asset;
}

std::shared_ptr<AssetLoadOperation> AssetPackage::LoadAssetAsync(const std::string& address) {
  return Track(std::shared_ptr<AssetLoadOperation>(new AssetLoadOperation(*this, address)));
}

void AssetPackage::UpdateOperations() {
  // Steps may start new operations; index so the list may grow meanwhile.
  for (std::size_t i = 0; i < _operations.size(); ++i) {
    // Held by value, because a step that adds an operation may reallocate the vector and leave a
    // reference dangling. An operation added during the pass is stepped in the same pass.
    const std::shared_ptr<AsyncOperation> operation = _operations[i];
    operation->Step();
  }
  // Finished operations are removed after the loop, so no index shifts while it runs.
  std::erase_if(_operations, [](const std::shared_ptr<AsyncOperation>& operation) { return operation->IsDone(); });
}

void AssetPackage::AbortOperations() {
  for (const auto& operation : _operations) operation->Abort(_name + " was destroyed");
  _operations.clear();
}

}  // namespace ClientFramework
