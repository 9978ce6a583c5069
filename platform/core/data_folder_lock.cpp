/*
 * Ties an flock on the lock file to one open descriptor with a single owner. Acquire opens and
 * locks, a move hands the descriptor on and leaves -1 behind, and closing it gives up the lock.
 * The file stays on disk afterwards; only the lock on it counts.
 */
#include "platform/core/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

namespace Platform {

Result<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / kFileName;
  // O_CLOEXEC keeps a program started from here from inheriting the descriptor, which would hold
  // the lock after this process ends.
  const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (descriptor < 0)
    return Result<DataFolderLock>::Fail("cannot open the lock file " + file.string() + ": " + std::strerror(errno));
  if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, since close may overwrite errno.
    const int reason = errno;
    ::close(descriptor);
    if (reason == EWOULDBLOCK)
      return Result<DataFolderLock>::Fail("the data folder " + folder.string() +
                                          " is in use by another fennic; close it first or pass --data-dir DIR");
    return Result<DataFolderLock>::Fail("cannot lock " + file.string() + ": " + std::strerror(reason));
  }
  return DataFolderLock(descriptor);
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : _descriptor(std::exchange(other._descriptor, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
  if (this != &other) {
    if (_descriptor >= 0) ::close(_descriptor);
    _descriptor = std::exchange(other._descriptor, -1);
  }
  return *this;
}

DataFolderLock::~DataFolderLock() {
  if (_descriptor >= 0) ::close(_descriptor);
}

}  // namespace Platform
