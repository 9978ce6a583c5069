#include "framework/packages/patch_queue.h"

#include <cstdio>

#include "framework/event_ids_patch.h"
#include "framework/packages/asset_packages.h"
#include "framework/packages/package_version_helper.h"
#include "framework/packages/patch_host_server_url.h"
#include "framework/uni_event.h"
#include "platform/core/log.h"

namespace ClientFramework {

namespace {

constexpr const char* kTag = "Patch";

// "12.3MB/45.6MB" (1 MB = 1 048 576 bytes).
std::string MegabyteText(std::uint64_t done, std::uint64_t total) {
  // 1572864 of 3145728 bytes gives "1.5MB/3.0MB". Two values of the largest 64-bit size still fit
  // in the 64 characters.
  char text[64];
  std::snprintf(text, sizeof(text), "%.1fMB/%.1fMB", static_cast<double>(done) / 1048576.0,
                static_cast<double>(total) / 1048576.0);
  return text;
}

}  // namespace

void PatchQueue::AddPatchEvent(PatchHelperEvent request) {
  for (std::size_t i = 0; i < patchEventList.size(); ++i) {
    PatchHelperEvent& queued = patchEventList[i];
    if (queued.Package != request.Package) continue;
    // The entry being patched has called its start callbacks already.
    if (i == 0 && _patching) request.Start();
    // Only the callbacks move over; the queued entry keeps its place, its error count and the
    // version it has found.
    queued.Merge(std::move(request));
    return;
  }
  patchEventList.push_back(std::move(request));
}

void PatchQueue::Update() {
  // A completion callback that asks for another package lands here again:
  // that request waits for the next frame instead of nesting.
  if (_updating) return;
  _updating = true;
  StepPatching();
  _updating = false;
}

void PatchQueue::StepPatching() {
  if (!_patching) {
    if (patchEventList.empty()) return;
    _patching = true;
    _patchingPackage = Current().Package;
    Go(Stage::Destroy);
    Current().Start();
  }
  if (!StagesShareFrames()) return Step();
  // Every stage of the shipped copy is work on local files that its
  // operation finishes in one step: run the operation at once and go on
  // while stages keep finishing, so a package takes a frame, not ten.
  constexpr int kMaxStagesPerFrame = 16;
  for (int i = 0; i < kMaxStagesPerFrame && _patching; ++i) {
    const Stage stage = _stage;
    const AsyncOperation* operation = _operation.get();
    Step();
    if (_operation && !_operation->IsDone()) _operation->Step();
    const bool moved = _stage != stage || _operation.get() != operation || !_patching;
    if (!moved && !(_operation && _operation->IsDone())) break;
  }
}

// References to the current request are dead after this call, and the queue may be empty. Step
// must therefore return straight after it and not touch Current() again.
void PatchQueue::Finish(bool success) {
  // Raised first, so listeners know of the loaded package before the completion callbacks run, and
  // while _patchingPackage still holds the name.
  if (success) UniEvent::Run<std::string>(PatchEventType::PackageLoaded, _patchingPackage);
  // Taken off the queue before the callbacks run, so a callback that asks
  // for the same package again gets a fresh request.
  PatchHelperEvent finished = std::move(patchEventList.front());
  patchEventList.pop_front();
  _patching = false;
  _patchingPackage.clear();
  _operation.reset();
  finished.Completed(success);
}

void PatchQueue::DestroyExisting() {
  const std::string& name = Current().Package;
  // Asked before the package is destroyed, so the event depends on the state the package had until
  // now.
  const bool wasInitialised = _versions.IsInitialization(name);
  if (AssetPackages::TryGetPackage(name) != nullptr) AssetPackages::DestroyPackage(name);
  if (wasInitialised) UniEvent::Run<std::string>(PatchEventType::DestoryPackage, name);
}

AssetPackage* PatchQueue::FindOrCreate() {
  const std::string& name = Current().Package;
  AssetPackage* package = AssetPackages::TryGetPackage(name);
  return package != nullptr ? package : AssetPackages::CreatePackage(name);
}

std::shared_ptr<AsyncOperation> PatchQueue::StartStageOperation(AssetPackage& package) {
  switch (_stage) {
    case Stage::Version:
      return package.UpdatePackageVersionAsync();
    case Stage::Manifest:
      return package.UpdatePackageManifestAsync(Current().PackageVersion);
    case Stage::Clear:
      return package.ClearUnusedCacheFilesAsync();
    default:
      return nullptr;
  }
}

void PatchQueue::KeepVersionAndGo(Stage next) {
  // The cast holds only for the operation started in the Version stage. The version must be copied
  // before Go, which releases that operation.
  Current().PackageVersion = static_cast<UpdatePackageVersionOperation&>(*_operation).PackageVersion();
  Go(next);
}

// ---------------------------------------------------------------------------

PatchHostServer::~PatchHostServer() {
  if (!_downloader) return;
  // The callback captures this queue, and the downloader is shared and may outlive it. Removing
  // the callback before the abort ensures that no progress report reaches a queue being destroyed.
  _downloader->SetProgressCallback({});
  _downloader->Abort("the patcher stopped");
}

// True while the wait is still on. When it is over the flag is cleared, and the stage starts its
// operation in the same frame.
bool PatchHostServer::WaitingForBackoff() {
  if (!_backingOff) return false;
  if (!_backoff.IsDue()) return true;
  _backingOff = false;
  return false;
}

void PatchHostServer::OnError(Stage retry, const std::string& why) {
  PatchHelperEvent& request = Current();
  ++request.ErrorCount;
  Platform::Log::Warning(kTag, request.Package, ": ", why, " (error ", request.ErrorCount, ")");
  _downloader.reset();
  if (request.ErrorCount < Error_Max) return Go(retry);
  // The version on offer does not load; the one the device has still does.
  AssetPackage* package = AssetPackages::TryGetPackage(request.Package);
  if (package != nullptr && package->IsInitialized()) {
    auto used = package->FallBackToGoodVersion();
    if (used) {
      Platform::Log::Warning(kTag, request.Package, ": version ", _versions.LastestVersion(request.Package),
                             " did not load; using version ", *used, " until it does (tried again on the next start)");
      return Finish(true);
    }
    Platform::Log::Error(kTag, used.error());
  }
  Finish(false);
}

void PatchHostServer::Step() {
  PatchHelperEvent& request = Current();
  const std::string name = request.Package;
  switch (_stage) {
    case Stage::Destroy:
      DestroyExisting();
      return Go(Stage::Initialize);

    case Stage::Initialize: {
      // Without an operation this frame starts one and leaves; with one, the frame only checks
      // whether it is done. A retry comes back here with _operation cleared and so starts afresh.
      if (!_operation) {
        AssetPackage* package = FindOrCreate();
        if (package == nullptr) return Finish(false);
        const std::string& url = PatchHostServerUrl::PackageUrl(name, _versions.LastestVersion(name));
        _operation = package->InitializeAsync(EPlayMode::HostPlayMode, url);
        return;
      }
      if (!_operation->IsDone()) return;
      if (!_operation->Succeeded()) return OnError(Stage::Initialize, _operation->Error());
      UniEvent::Run<std::string>(PatchEventType::InitializeSuccess, name);
      _backoff.Succeeded();
      return Go(Stage::Version);
    }

    case Stage::Version:
    case Stage::Manifest: {
      if (WaitingForBackoff()) return;
      // Looked up again each frame rather than kept, since the package may have been destroyed
      // between two frames. If it is gone, the request fails.
      AssetPackage* package = AssetPackages::TryGetPackage(name);
      if (package == nullptr) return Finish(false);
      if (!_operation) {
        _operation = StartStageOperation(*package);
        return;
      }
      if (!_operation->IsDone()) return;
      if (!_operation->Succeeded()) {
        // Counted but not compared with Error_Max here, so these two stages go on retrying. Going
        // to the same stage clears the failed operation, and WaitingForBackoff holds back the new
        // one.
        ++request.ErrorCount;
        Platform::Log::Warning(kTag, name, ": ", _stage == Stage::Version ? "version" : "manifest",
                               " update failed: ", _operation->Error());
        _backoff.Failed();
        _backingOff = true;
        return Go(_stage);
      }
      _backoff.Succeeded();
      // The next stage starts on the next frame.
      if (_stage == Stage::Version) return KeepVersionAndGo(Stage::Manifest);
      return Go(Stage::Download);
    }

    case Stage::Download: {
      AssetPackage* package = AssetPackages::TryGetPackage(name);
      if (package == nullptr) return Finish(false);
      if (!_downloader) {
        _downloader = package->CreateResourceDownloader(10, 3, 60);
        // With nothing to fetch the download is skipped. This also keeps the progress callback
        // below from dividing by a total of zero.
        if (_downloader->TotalDownloadCount() == 0) {
          _downloader.reset();
          return Go(Stage::Clear);
        }
        _downloader->SetProgressCallback(
            [this](int total, int current, std::uint64_t totalBytes, std::uint64_t currentBytes) {
              // The fraction counts files and the text counts bytes: 3 of 12 files gives 0.25,
              // however large those files are.
              Current().Progress(static_cast<float>(current) / static_cast<float>(total),
                                 MegabyteText(currentBytes, totalBytes));
            });
        _downloader->BeginDownload();
        return;
      }
      if (!_downloader->IsDone()) return;
      // The downloader has already retried single files by itself, so an error here means that a
      // file used up its attempts. It counts as one error of the request, and the retry creates a
      // new downloader.
      if (!_downloader->Succeeded()) return OnError(Stage::Download, _downloader->Error());
      _downloader.reset();
      return Go(Stage::Clear);
    }

    case Stage::Clear: {
      AssetPackage* package = AssetPackages::TryGetPackage(name);
      if (package == nullptr) return Finish(false);
      if (!_operation) {
        _operation = StartStageOperation(*package);
        return;
      }
      if (!_operation->IsDone()) return;
      // A cache left uncleared does not undo the patch.
      return Finish(true);
    }
  }
}

// ---------------------------------------------------------------------------

void PatchOffline::Step() {
  const std::string name = Current().Package;
  switch (_stage) {
    case Stage::Destroy:
      DestroyExisting();
      return Go(Stage::Initialize);

    case Stage::Initialize: {
      if (!_operation) {
        AssetPackage* package = FindOrCreate();
        if (package == nullptr) return Finish(false);
        _operation = package->InitializeAsync(PlayMode);
        return;
      }
      if (!_operation->IsDone()) return;
      // No error is counted and nothing is tried again in this queue: the first failure ends the
      // request.
      if (!_operation->Succeeded()) {
        Platform::Log::Error(kTag, name, ": ", _operation->Error());
        return Finish(false);
      }
      UniEvent::Run<std::string>(PatchEventType::InitializeSuccess, name);
      return Go(Stage::Version);
    }

    case Stage::Version:
    case Stage::Manifest:
    case Stage::Clear: {
      AssetPackage* package = AssetPackages::TryGetPackage(name);
      if (package == nullptr) return Finish(false);
      if (!_operation) {
        _operation = StartStageOperation(*package);
        return;
      }
      if (!_operation->IsDone()) return;
      // The shipped copy does not change while the app runs: a failure to
      // read it is final, not something to retry.
      if (!_operation->Succeeded()) {
        Platform::Log::Error(kTag, name, ": ", _operation->Error());
        return Finish(false);
      }
      if (_stage == Stage::Version) return KeepVersionAndGo(Stage::Manifest);
      // Nothing is downloaded for the shipped copy, so the manifest is followed directly by Clear.
      if (_stage == Stage::Manifest) return Go(Stage::Clear);
      return Finish(true);
    }

    case Stage::Download:
      return Go(Stage::Clear);
  }
}

}  // namespace ClientFramework
