/*
 * Reads whole files into memory and replaces files through a temporary sibling. A write passes
 * through create, write, flush and rename in that order, and a failure after the temporary is
 * opened removes it and leaves the old target in place. Failures come back as a status or result
 * with the path in the message.
 */
#include "framework/packages/package_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace ClientFramework {

std::filesystem::path TemporaryNameFor(const std::filesystem::path& path) {
  auto temporary = path;
  temporary += ".tmp";
  return temporary;
}

Platform::Result<std::string> ReadWholeFile(const std::filesystem::path& path, std::uint64_t maxBytes) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return Platform::Result<std::string>::Fail(path.string() + ": " + error.message());
  if (size > maxBytes) return Platform::Result<std::string>::Fail(path.string() + ": larger than expected");
  std::ifstream in(path, std::ios::binary);
  if (!in) return Platform::Result<std::string>::Fail(path.string() + ": cannot open");
  std::string bytes(static_cast<std::size_t>(size), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(size));
  // A file that shrank after its size was taken is an error, not a string padded with zero bytes.
  if (static_cast<std::uint64_t>(in.gcount()) != size) {
    return Platform::Result<std::string>::Fail(path.string() + ": short read");
  }
  return bytes;
}

Platform::Status WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  if (error) return Platform::Status::Fail(path.parent_path().string() + ": " + error.message());
  const auto temporary = TemporaryNameFor(path);
  // O_TRUNC discards what an interrupted earlier write left under the same temporary name.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Platform::Status::Fail(temporary.string() + ": " + std::strerror(errno));
  std::size_t written = 0;
  while (written < bytes.size()) {
    // One write may take just part of the data, so the loop resumes at the first unwritten byte.
    // An interrupted call is repeated, while a result of zero counts as failure and cannot loop
    // forever.
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // Copied before close and remove, which may change errno.
      const std::string reason = std::strerror(errno);
      ::close(fd);
      std::filesystem::remove(temporary, error);
      return Platform::Status::Fail(temporary.string() + ": " + reason);
    }
    written += static_cast<std::size_t>(n);
  }
  // The data has to be flushed before the rename, or a crash could leave the final name on
  // incomplete content.
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  if (!synced) {
    std::filesystem::remove(temporary, error);
    return Platform::Status::Fail(temporary.string() + ": cannot flush");
  }
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    return Platform::Status::Fail(path.string() + ": cannot rename into place");
  }
  return Platform::Status::Ok();
}

}  // namespace ClientFramework
