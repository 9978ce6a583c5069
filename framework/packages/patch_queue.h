#pragma once
// A patch queue: package requests in arrival order, patched one at a time,
// one step per frame. PatchHostServer brings packages from the content
// server, PatchOffline from the shipped copy; the two run independently.

#include <deque>
#include <memory>
#include <string>

#include "framework/packages/asset_package.h"
#include "framework/packages/patch_helper_event.h"
#include "framework/packages/resource_downloader.h"
#include "platform/core/backoff.h"

namespace ClientFramework {

class PackageVersionHelper;

class PatchQueue {
 public:
  explicit PatchQueue(PackageVersionHelper& versions) : _versions(versions) {}
  virtual ~PatchQueue() = default;
  PatchQueue(const PatchQueue&) = delete;
  PatchQueue& operator=(const PatchQueue&) = delete;

  // Appends the request, or merges its callbacks into the entry queued (or
  // being patched) for the same package.
  void AddPatchEvent(PatchHelperEvent request);
  // One step of the package being patched, or the start of the next one.
  void Update();

  bool isPatching() const { return _patching; }
  const std::string& PatchingPackage() const { return _patchingPackage; }
  std::size_t QueuedCount() const { return patchEventList.size(); }

 protected:
  enum class Stage { Destroy, Initialize, Version, Manifest, Download, Clear };

  // Runs the current stage once; the queue calls it every frame while patching.
  virtual void Step() = 0;
  // Whether a stage whose work is done at once hands over to the next stage
  // in the same frame (the shipped copy, read from the disk), rather than a
  // frame later (the host queue, whose steps wait a frame between them).
  virtual bool StagesShareFrames() const { return false; }

  PatchHelperEvent& Current() { return patchEventList.front(); }
  void Go(Stage stage) {
    _stage = stage;
    _operation.reset();
  }
  // Ends the current request and moves on to the next one.
  void Finish(bool success);
  // Destroys the package if it exists; raises DestoryPackage when it had been initialised.
  void DestroyExisting();
  AssetPackage* FindOrCreate();
  // Starts the operation of the Version, Manifest or Clear stage (both
  // queues ask the package the same things there).
  std::shared_ptr<AsyncOperation> StartStageOperation(AssetPackage& package);
  // After the Version stage's operation succeeded: the version it found is
  // the one the manifest stage asks for.
  void KeepVersionAndGo(Stage next);

  PackageVersionHelper& _versions;
  std::deque<PatchHelperEvent> patchEventList;
  Stage _stage = Stage::Destroy;
  std::shared_ptr<AsyncOperation> _operation;

 private:
  void StepPatching();

  bool _patching = false;
  bool _updating = false;
  std::string _patchingPackage;
};

// The host-mode queue. A failed initialisation or download is retried while
// the request's ErrorCount stays below Error_Max; version and manifest
// updates are retried without limit, each retry after the back-off.
class PatchHostServer final : public PatchQueue {
 public:
  static constexpr int Error_Max = 2;
  using PatchQueue::PatchQueue;
  // A download still running stops with the queue: its progress callback
  // refers to this queue.
  ~PatchHostServer() override;

 private:
  void Step() override;
  // The error rule: count the error, retry `stage` or give up.
  void OnError(Stage retry, const std::string& why);
  bool WaitingForBackoff();

  Platform::Backoff _backoff;
  bool _backingOff = false;
  std::shared_ptr<ResourceDownloaderOperation> _downloader;
};

// The shipped-copy queue: the same order, nothing downloaded.
class PatchOffline final : public PatchQueue {
 public:
  using PatchQueue::PatchQueue;
  EPlayMode PlayMode = EPlayMode::OfflinePlayMode;

 private:
  void Step() override;
  bool StagesShareFrames() const override { return true; }
};

}  // namespace ClientFramework
