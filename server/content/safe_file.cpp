#include "server/content/safe_file.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <optional>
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

// Cleared once openat2 turns out to be missing, so the walk is chosen at once.
std::atomic<bool> g_openat2Works{true};

// The file below `root`, resolved by the kernel in one call. Nothing when
// openat2 is not available here; the caller walks the path instead.
std::optional<Platform::Result<FileHandle>> OpenInOneCall(int root, const std::string& path) {
  if (!g_openat2Works.load(std::memory_order_relaxed)) return std::nullopt;
  open_how how{};
  how.flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW;
  how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
  const long fd = ::syscall(SYS_openat2, root, path.c_str(), &how, sizeof(how));
  if (fd >= 0) return Platform::Result<FileHandle>(FileHandle(static_cast<int>(fd)));
  // ENOSYS: an older kernel; EPERM: a sandbox that filters the call.
  if (errno == ENOSYS || errno == EPERM) {
    g_openat2Works.store(false, std::memory_order_relaxed);
    return std::nullopt;
  }
  if (errno == ELOOP || errno == EXDEV) return Platform::Result<FileHandle>::Fail("path goes through a link", kRefused);
  return Platform::Result<FileHandle>::Fail("no such file", kNotFound);
}

// The same a segment at a time, each opened with O_NOFOLLOW below the last.
Platform::Result<FileHandle> OpenBySegments(FileHandle current, const std::vector<std::string>& segments) {
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const bool last = i + 1 == segments.size();
    const int flags = O_RDONLY | O_CLOEXEC | O_NOFOLLOW | (last ? O_NONBLOCK : O_DIRECTORY);
    FileHandle next(::openat(current.fd(), segments[i].c_str(), flags));
    if (next.fd() < 0) {
      if (errno == ELOOP) return Platform::Result<FileHandle>::Fail("path goes through a link", kRefused);
      // O_DIRECTORY|O_NOFOLLOW on a link reports ENOTDIR on some kernels.
      struct stat info {};
      if (::fstatat(current.fd(), segments[i].c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode)) {
        return Platform::Result<FileHandle>::Fail("path goes through a link", kRefused);
      }
      return Platform::Result<FileHandle>::Fail("no such file", kNotFound);
    }
    current = std::move(next);
  }
  return current;
}

}  // namespace

Platform::Result<OpenedFile> OpenFileBelow(const std::string& root, std::string_view relativePath,
                                           Resolution resolution) {
  std::vector<std::string> segments;
  std::size_t start = 0;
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

  FileHandle folder(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.fd() < 0) return Fail(kNotFound, "content folder missing");
  std::optional<Platform::Result<FileHandle>> opened;
  if (resolution == Resolution::Best) {
    std::string path;
    for (const std::string& segment : segments) path += (path.empty() ? "" : "/") + segment;
    opened = OpenInOneCall(folder.fd(), path);
  }
  if (!opened) opened = OpenBySegments(std::move(folder), segments);
  if (!*opened) return opened->status();
  FileHandle current = std::move(**opened);
  struct stat info {};
  if (::fstat(current.fd(), &info) != 0 || !S_ISREG(info.st_mode)) return Fail(kNotFound, "not a regular file");
  // O_NONBLOCK only kept a FIFO from blocking the open; on a regular file
  // it changes nothing, so it stays.
  OpenedFile file;
  file.size = static_cast<std::uint64_t>(info.st_size);
  file.modifiedNs = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
  file.inode = static_cast<std::uint64_t>(info.st_ino);
  file.handle = std::move(current);
  return file;
}

}  // namespace Server
