/*
 * Replaces or creates a file in one step, so that its name never shows half-written contents, and
 * reads whole files back. The writer fills and flushes a temporary file beside the target, gives
 * it the target's name by rename or hard link, then flushes the folder.
 */
#include "platform/core/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace Platform {
static_assert(kFileExists == EEXIST);

namespace {

Status Failure(const std::string& what, const std::filesystem::path& path, int error = errno) {
  return Status::Fail(what + " " + path.string() + ": " + std::strerror(error), error);
}

// A write may take only part of the data, so the loop drops what was taken and goes on. An
// interrupted call is retried; a zero result counts as failure, which keeps the loop from
// spinning.
bool WriteAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = ::write(fd, contents.data(), contents.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The new name must survive a power cut too, which takes a flush of the folder.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The file already has its name by now, so a folder that cannot be opened does not fail the
  // write.
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

Status WriteFileAtomically(const std::filesystem::path& path, std::string_view contents, mode_t mode,
                           ExistingFile existing) {
  static std::atomic<unsigned> counter{0};
  std::filesystem::path temp = path;
  // Process id and counter keep simultaneous writers apart. The name stays in the target's folder
  // because rename and link cannot cross file systems.
  temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (fd < 0) return Failure("cannot create", temp);
  // The umask may have taken bits away; it must not leave any extra.
  const bool written = ::fchmod(fd, mode) == 0 && WriteAll(fd, contents) && ::fsync(fd) == 0;
  const int writeError = errno;
  if (::close(fd) != 0 || !written) {
    ::unlink(temp.c_str());
    return Failure("cannot write", temp, written ? errno : writeError);
  }
  if (existing == ExistingFile::Replace) {
    if (::rename(temp.c_str(), path.c_str()) != 0) {
      // Saved before unlink can overwrite it.
      const int error = errno;
      ::unlink(temp.c_str());
      return Failure("cannot replace", path, error);
    }
  } else {
    // Unlike rename, link fails when the name is taken, so check and creation are one step.
    // Afterwards both names mean the same file, and removing the temporary one leaves the target.
    const int linked = ::link(temp.c_str(), path.c_str());
    const int error = errno;
    ::unlink(temp.c_str());
    if (linked != 0)
      return error == EEXIST ? Status::Fail(path.string() + " exists", kFileExists)
                             : Failure("cannot create", path, error);
  }
  SyncFolder(path.parent_path());
  return Status::Ok();
}

Result<std::string> ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Result<std::string>::Fail("cannot read " + path.string());
  std::ostringstream contents;
  // An empty file sets the fail bit on contents, not on in, and so reads as an empty string.
  contents << in.rdbuf();
  if (in.bad()) return Result<std::string>::Fail("cannot read " + path.string());
  return contents.str();
}

}  // namespace Platform
