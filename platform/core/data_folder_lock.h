#pragma once
// Keeps one client per data folder: the lock file "fennic.lock" in the
// folder is held (flock, exclusive) for as long as the lock object lives, so
// a second client on the same folder is refused instead of sharing the
// stored preferences and the package cache. The kernel lets go of the lock
// when the process ends, however it ends, so a crash leaves nothing stale.

#include <filesystem>

#include "platform/core/result.h"

namespace Platform {

class DataFolderLock {
 public:
  static constexpr const char* kFileName = "fennic.lock";

  // The lock, or why it could not be taken ("in use by another fennic").
  static Result<DataFolderLock> Acquire(const std::filesystem::path& folder);

  DataFolderLock(DataFolderLock&& other) noexcept;
  DataFolderLock& operator=(DataFolderLock&& other) noexcept;
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

 private:
  explicit DataFolderLock(int descriptor) : _descriptor(descriptor) {}
  int _descriptor = -1;
};

}  // namespace Platform
