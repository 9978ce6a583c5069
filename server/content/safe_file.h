#pragma once
// Opens a file named by a request below a root folder, refusing every way
// out of it: "." and ".." segments (also when they arrived percent-encoded),
// backslashes and control characters, and symbolic links anywhere on the way.
// The kernel resolves the whole path in one openat2 call with
// RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS on the root's descriptor, so a link
// swapped in meanwhile is refused too; where the kernel lacks openat2 (or a
// sandbox refuses it) each segment is opened with O_NOFOLLOW relative to its
// parent instead, with the same outcome. Empty segments, from doubled
// slashes, are skipped.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/result.h"

namespace Server {

class FileHandle {
 public:
  FileHandle() = default;
  explicit FileHandle(int fd) : _fd(fd) {}
  FileHandle(FileHandle&& other) noexcept : _fd(other.Release()) {}
  FileHandle& operator=(FileHandle&& other) noexcept;
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle();

  int fd() const { return _fd; }
  int Release();

 private:
  int _fd = -1;
};

struct OpenedFile {
  FileHandle handle;
  std::uint64_t size = 0;
  std::int64_t modifiedNs = 0;  // last change, nanoseconds since the epoch
  std::uint64_t inode = 0;
};

// How the path is resolved: in one call where the kernel offers it, else a
// segment at a time. Tests pick the walk to check both.
enum class Resolution { Best, SegmentWalk };

// Failures carry an HTTP status as their code: 403 for a refused path, 404
// for one that names no regular file.
Platform::Result<OpenedFile> OpenFileBelow(const std::string& root, std::string_view relativePath,
                                           Resolution resolution = Resolution::Best);

}  // namespace Server
