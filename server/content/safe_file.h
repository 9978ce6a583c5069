#pragma once
// Opens a file named by a request below a root folder, refusing every way
// out of it: "." and ".." segments (also when they arrived percent-encoded),
// backslashes and control characters, and symbolic links anywhere on the way
// (each segment is opened with O_NOFOLLOW relative to its parent, so a link
// swapped in meanwhile is refused too). Empty segments, from doubled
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
};

// Failures carry an HTTP status as their code: 403 for a refused path, 404
// for one that names no regular file.
Platform::Result<OpenedFile> OpenFileBelow(const std::string& root, std::string_view relativePath);

}  // namespace Server
