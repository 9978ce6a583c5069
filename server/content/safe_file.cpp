/*
 * Opens a file by walking down from a root directory one segment at a time, holding a descriptor
 * for the place reached so far. OpenFileBelow first checks the whole path as text, then opens each
 * segment relative to the one before, and at the end accepts only a regular file. FileHandle owns
 * the descriptors, so an early return closes whatever is open.
 */
#include "server/content/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace Server {

// Without the self check, a self-move would close the descriptor and then keep its number.
FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
  if (this != &other) {
    if (_fd >= 0) ::close(_fd);
    _fd = other.Release();
  }
  return *this;
}

FileHandle::~FileHandle() {
  if (_fd >= 0) ::close(_fd);
}

// Hands ownership to the caller, who must close the descriptor; the -1 left behind tells the
// destructor to do nothing.
int FileHandle::Release() {
  const int fd = _fd;
  _fd = -1;
  return fd;
}

namespace {

constexpr int kRefused = 403;
constexpr int kNotFound = 404;

// `segment` must not be empty, because front() needs a character; the caller skips empty ones.
bool IsRefusedSegment(std::string_view segment) {
  if (segment.front() == '.') return true;  // ".", ".." and hidden files
  for (char c : segment) {
    if (c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return true;
  }
  return false;
}

Platform::Result<OpenedFile> Fail(int status, const char* why) {
  return Platform::Result<OpenedFile>::Fail(why, status);
}

}  // namespace

Platform::Result<OpenedFile> OpenFileBelow(const std::string& root, std::string_view relativePath) {
  std::vector<std::string> segments;
  std::size_t start = 0;
  // The "<=" allows one last pass over an empty tail: "a//b/" yields "a" and "b", and its empty
  // pieces are dropped.
  while (start <= relativePath.size()) {
    std::size_t slash = relativePath.find('/', start);
    if (slash == std::string_view::npos) slash = relativePath.size();
    const std::string_view segment = relativePath.substr(start, slash - start);
    if (!segment.empty()) {
      if (IsRefusedSegment(segment)) return Fail(kRefused, "path leaves the content folder");
      segments.emplace_back(segment);
    }
    start = slash + 1;
  }
  if (segments.empty()) return Fail(kNotFound, "no file named");

  FileHandle current(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (current.fd() < 0) return Fail(kNotFound, "content folder missing");
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const bool last = i + 1 == segments.size();
    // O_NOFOLLOW guards just the final name of a call, which is why each segment gets its own
    // openat.
    const int flags = O_RDONLY | O_CLOEXEC | O_NOFOLLOW | (last ? O_NONBLOCK : O_DIRECTORY);
    FileHandle next(::openat(current.fd(), segments[i].c_str(), flags));
    if (next.fd() < 0) {
      if (errno == ELOOP) return Fail(kRefused, "path goes through a link");
      // O_DIRECTORY|O_NOFOLLOW on a link reports ENOTDIR on some kernels.
      struct stat info {};
      if (::fstatat(current.fd(), segments[i].c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode)) {
        return Fail(kRefused, "path goes through a link");
      }
      return Fail(kNotFound, "no such file");
    }
    // The move closes the parent directory, so long paths do not pile up descriptors.
    current = std::move(next);
  }
  struct stat info {};
  // Asks the open descriptor, not the name, so type and size belong to the file that was opened
  // even if the name now points elsewhere.
  if (::fstat(current.fd(), &info) != 0 || !S_ISREG(info.st_mode)) return Fail(kNotFound, "not a regular file");
  // O_NONBLOCK only kept a FIFO from blocking the open; reads are plain.
  ::fcntl(current.fd(), F_SETFL, ::fcntl(current.fd(), F_GETFL) & ~O_NONBLOCK);
  OpenedFile opened;
  opened.size = static_cast<std::uint64_t>(info.st_size);
  opened.handle = std::move(current);
  return opened;
}

}  // namespace Server
