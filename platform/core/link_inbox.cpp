/*
 * Passes short text messages between processes through a local datagram socket. Open binds the
 * socket file in a folder and returns an object owning both descriptor and file; Receive then
 * takes waiting datagrams without blocking, and Close, run by the destructor, gives both up.
 * SendToLinkInbox is the other end: it builds the same path from the folder and needs no inbox
 * object.
 */
#include "platform/core/link_inbox.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace Platform {

namespace {

std::string SystemError(const std::string& what, int reason) { return what + ": " + std::strerror(reason); }

Result<sockaddr_un> AddressOf(const std::filesystem::path& file) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string& text = file.native();
  // An equal size is refused too, because the closing NUL needs a byte: a sun_path of 108 bytes,
  // as on Linux, holds at most 107 characters.
  if (text.size() >= sizeof(address.sun_path))
    return Result<sockaddr_un>::Fail("the link socket path " + text + " is longer than a local socket allows");
  std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
  return address;
}

}  // namespace

Result<LinkInbox> LinkInbox::Open(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / kFileName;
  auto address = AddressOf(file);
  if (!address) return Result<LinkInbox>::Fail(address.error());

  struct stat existing {};
  // lstat does not follow a symbolic link, so a link here is refused below even when it points at
  // a socket.
  if (::lstat(file.c_str(), &existing) == 0) {
    // Anything but a socket there is not ours to remove.
    if (!S_ISSOCK(existing.st_mode))
      return Result<LinkInbox>::Fail(file.string() + " exists and is not a socket");
    if (::unlink(file.c_str()) != 0) return Result<LinkInbox>::Fail(SystemError("cannot replace " + file.string(), errno));
  }

  const int descriptor = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (descriptor < 0) return Result<LinkInbox>::Fail(SystemError("cannot make the link socket", errno));
  // The file is made owner-only from the start: with the umask narrowed
  // around bind there is no moment another user could send to it.
  const mode_t previous = ::umask(0177);
  const int bound = ::bind(descriptor, reinterpret_cast<const sockaddr*>(&*address), sizeof(sockaddr_un));
  // Read before umask and close run, since a later call may overwrite errno.
  const int reason = errno;
  ::umask(previous);
  if (bound != 0) {
    ::close(descriptor);
    return Result<LinkInbox>::Fail(SystemError("cannot listen on " + file.string(), reason));
  }
  return LinkInbox(descriptor, file);
}

LinkInbox::LinkInbox(LinkInbox&& other) noexcept
    : _descriptor(std::exchange(other._descriptor, -1)), _file(std::move(other._file)) {
  // A moved-from path need not be empty, so it is cleared; the descriptor of -1 is what stops the
  // other object's Close from unlinking this file.
  other._file.clear();
}

LinkInbox& LinkInbox::operator=(LinkInbox&& other) noexcept {
  if (this != &other) {
    Close();
    _descriptor = std::exchange(other._descriptor, -1);
    _file = std::move(other._file);
    other._file.clear();
  }
  return *this;
}

LinkInbox::~LinkInbox() { Close(); }

void LinkInbox::Close() {
  if (_descriptor < 0) return;
  ::close(_descriptor);
  _descriptor = -1;
  ::unlink(_file.c_str());
}

void LinkInbox::Receive(const std::function<void(std::string_view message)>& onMessage,
                        const std::function<void(const std::string& why)>& onDropped) {
  if (_descriptor < 0) return;
  // One byte more than allowed tells a message at the limit from a longer one.
  char buffer[kMaxMessageBytes + 1];
  // Interrupted reads and oversized messages use up a turn too, so one call makes at most 8 reads;
  // the rest stays queued for the next.
  for (int taken = 0; taken < kMaxMessagesPerReceive; ++taken) {
    // With MSG_TRUNC the full datagram length comes back even when the buffer cut it: a 5000-byte
    // message gives 5000, which is over 2048 and dropped below.
    const ssize_t length = ::recv(_descriptor, buffer, sizeof(buffer), MSG_TRUNC);
    if (length < 0) {
      if (errno == EAGAIN || errno == EWOULDBLOCK) return;
      if (errno == EINTR) continue;
      onDropped(SystemError("cannot read the link socket", errno));
      return;
    }
    if (static_cast<std::size_t>(length) > kMaxMessageBytes) {
      onDropped("a handed-on message of " + std::to_string(length) + " bytes is over the " + std::to_string(kMaxMessageBytes) +
                "-byte limit; dropped");
      continue;
    }
    // The view points into the stack buffer, so a callback that keeps the text must copy it. An
    // empty datagram arrives as an empty view.
    onMessage(std::string_view(buffer, static_cast<std::size_t>(length)));
  }
}

Status SendToLinkInbox(const std::filesystem::path& folder, std::string_view message) {
  const std::filesystem::path file = folder / LinkInbox::kFileName;
  auto address = AddressOf(file);
  if (!address) return Status::Fail(address.error());
  const int descriptor = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (descriptor < 0) return Status::Fail(SystemError("cannot make a socket", errno));
  // Never waits on a client too busy to read: a full queue is a failure.
  const ssize_t sent = ::sendto(descriptor, message.data(), message.size(), MSG_DONTWAIT,
                                reinterpret_cast<const sockaddr*>(&*address), sizeof(sockaddr_un));
  const int reason = errno;
  ::close(descriptor);
  if (sent < 0) return Status::Fail(SystemError("cannot hand the link to the running fennic at " + file.string(), reason));
  return Status::Ok();
}

}  // namespace Platform
