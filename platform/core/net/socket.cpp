/*
 * Wraps non-blocking IPv4 sockets so that each call returns at once with a state instead of
 * waiting. For TCP, StartConnect begins the connection, PollConnect is asked until it leaves
 * Pending, and then Send and Receive move bytes; UDP is ready as soon as Open succeeds. Both
 * classes keep their descriptor in a SocketHandle, which closes it, and system errors come back as
 * text in a Status or IoResult.
 */
#include "platform/core/net/socket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Platform {

namespace {

std::string SystemError(const char* what, int error) { return std::string(what) + ": " + std::strerror(error); }

sockaddr_in ToSockaddr(const Ipv4Endpoint& endpoint) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = endpoint.address;
  // The address is already in network byte order and is copied as it is; only the port is in host
  // order and needs converting.
  address.sin_port = htons(endpoint.port);
  return address;
}

bool WouldBlock(int error) { return error == EAGAIN || error == EWOULDBLOCK; }

IoResult Failed(const char* what, int error) { return {IoState::Failed, 0, SystemError(what, error)}; }

Result<SocketHandle> OpenSocket(int type) {
  // Setting both flags at creation leaves no moment when the descriptor could block or leak into a
  // child process.
  const int fd = ::socket(AF_INET, type | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return Result<SocketHandle>::Fail(SystemError("socket", errno));
  return SocketHandle(fd);
}

}  // namespace

std::string Ipv4Endpoint::ToString() const {
  char text[INET_ADDRSTRLEN] = {};
  in_addr in{};
  in.s_addr = address;
  ::inet_ntop(AF_INET, &in, text, sizeof text);
  return std::string(text) + ":" + std::to_string(port);
}

Result<Ipv4Endpoint> ParseIpv4Endpoint(std::string_view host, int port) {
  // Checked before the cast to 16 bits below, which would turn 65536 into 0.
  if (port < 1 || port > 65535) return Result<Ipv4Endpoint>::Fail("port " + std::to_string(port) + " is not in 1..65535");
  const std::string text(host);
  in_addr in{};
  // The longest dotted quad has 15 characters. The error quotes at most 64 characters of the
  // input, so a huge string cannot flood the message.
  if (text.size() > 15 || ::inet_pton(AF_INET, text.c_str(), &in) != 1) {
    return Result<Ipv4Endpoint>::Fail("\"" + text.substr(0, 64) + "\" is not an IPv4 address such as 127.0.0.1");
  }
  return Ipv4Endpoint{in.s_addr, static_cast<std::uint16_t>(port)};
}

SocketHandle& SocketHandle::operator=(SocketHandle&& other) noexcept {
  // Without this check a self-move would close the descriptor it is meant to keep.
  if (this != &other) {
    Close();
    _fd = other.Release();
  }
  return *this;
}

// Hands ownership to the caller, who must close the descriptor; this handle is left empty.
int SocketHandle::Release() {
  const int fd = _fd;
  _fd = -1;
  return fd;
}

void SocketHandle::Close() {
  if (_fd >= 0) ::close(_fd);
  _fd = -1;
}

Status TcpConnection::StartConnect(const Ipv4Endpoint& peer) {
  ShutdownAndClose();
  auto opened = OpenSocket(SOCK_STREAM);
  if (!opened) return opened.status();
  // Packets are small and answered one by one; waiting to merge them only adds delay.
  const int on = 1;
  ::setsockopt(opened->fd(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  const sockaddr_in address = ToSockaddr(peer);
  // EINPROGRESS is the normal answer of a non-blocking connect. On a real failure the local handle
  // closes the new descriptor and _socket stays closed.
  if (::connect(opened->fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 &&
      errno != EINPROGRESS) {
    return Status::Fail(SystemError("connect", errno));
  }
  _socket = std::move(opened).value();
  return Status::Ok();
}

TcpConnection::Progress TcpConnection::PollConnect(std::string& why) {
  if (!_socket.IsOpen()) {
    why = "not connecting";
    return Progress::Failed;
  }
  // poll with a timeout of 0 only looks. A refused connection also makes the socket ready, so
  // readiness alone proves nothing and SO_ERROR below tells success from failure. A failure leaves
  // the descriptor open until the owner closes it or connects again.
  pollfd entry{_socket.fd(), POLLOUT, 0};
  const int ready = ::poll(&entry, 1, 0);
  if (ready < 0) {
    why = SystemError("poll", errno);
    return Progress::Failed;
  }
  if (ready == 0) return Progress::Pending;
  int error = 0;
  socklen_t length = sizeof error;
  if (::getsockopt(_socket.fd(), SOL_SOCKET, SO_ERROR, &error, &length) != 0) error = errno;
  if (error != 0) {
    why = SystemError("connect", error);
    return Progress::Failed;
  }
  return Progress::Connected;
}

IoResult TcpConnection::Send(std::string_view bytes) {
  if (!_socket.IsOpen()) return {IoState::Closed, 0, {}};
  // No SIGPIPE for a peer that went away: the error comes back as a value.
  const ssize_t sent = ::send(_socket.fd(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
  // May be fewer bytes than were offered: if 600 of 1000 are taken, the state is Done with 600 and
  // the caller must send the remaining 400 later.
  if (sent >= 0) return {IoState::Done, static_cast<std::size_t>(sent), {}};
  if (WouldBlock(errno)) return {IoState::WouldBlock, 0, {}};
  if (errno == EPIPE || errno == ECONNRESET) return {IoState::Closed, 0, SystemError("send", errno)};
  return Failed("send", errno);
}

IoResult TcpConnection::Receive(char* into, std::size_t capacity) {
  if (!_socket.IsOpen()) return {IoState::Closed, 0, {}};
  const ssize_t got = ::recv(_socket.fd(), into, capacity, 0);
  if (got > 0) return {IoState::Done, static_cast<std::size_t>(got), {}};
  // Zero means the peer ended the stream, provided capacity is above 0; a read into an empty
  // buffer would look the same.
  if (got == 0) return {IoState::Closed, 0, {}};
  if (WouldBlock(errno)) return {IoState::WouldBlock, 0, {}};
  if (errno == ECONNRESET) return {IoState::Closed, 0, SystemError("recv", errno)};
  return Failed("recv", errno);
}

void TcpConnection::ShutdownAndClose() {
  if (!_socket.IsOpen()) return;
  ::shutdown(_socket.fd(), SHUT_RDWR);
  _socket.Close();
}

Status UdpConnection::Open(const Ipv4Endpoint& peer) {
  Close();
  auto opened = OpenSocket(SOCK_DGRAM);
  if (!opened) return opened.status();
  const sockaddr_in address = ToSockaddr(peer);
  // Connecting a datagram socket sends nothing and only fixes the peer, so it finishes at once and
  // needs no EINPROGRESS case or polling.
  if (::connect(opened->fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    return Status::Fail(SystemError("connect", errno));
  }
  _socket = std::move(opened).value();
  return Status::Ok();
}

IoResult UdpConnection::Send(std::string_view datagram) {
  if (!_socket.IsOpen()) return {IoState::Closed, 0, {}};
  const ssize_t sent = ::send(_socket.fd(), datagram.data(), datagram.size(), MSG_NOSIGNAL);
  // An empty datagram is valid and counts as Done with 0 bytes.
  if (sent == static_cast<ssize_t>(datagram.size())) return {IoState::Done, datagram.size(), {}};
  if (sent >= 0) return {IoState::Failed, 0, "send: datagram cut short"};
  if (WouldBlock(errno)) return {IoState::WouldBlock, 0, {}};
  return Failed("send", errno);
}

IoResult UdpConnection::Receive(char* into, std::size_t capacity) {
  if (!_socket.IsOpen()) return {IoState::Closed, 0, {}};
  // MSG_TRUNC returns the datagram's real length, so a cut one is noticed.
  const ssize_t got = ::recv(_socket.fd(), into, capacity, MSG_TRUNC);
  // Unlike TCP, 0 is an empty datagram here, not the end of a stream. With a capacity of 1200, a
  // datagram of 1200 bytes is Done, while one of 1500 is Failed and its remainder is lost.
  if (got >= 0 && static_cast<std::size_t>(got) <= capacity) return {IoState::Done, static_cast<std::size_t>(got), {}};
  if (got >= 0) {
    return {IoState::Failed, 0, "recv: a datagram of " + std::to_string(got) + " bytes exceeds " + std::to_string(capacity)};
  }
  if (WouldBlock(errno)) return {IoState::WouldBlock, 0, {}};
  return Failed("recv", errno);
}

}  // namespace Platform
