#pragma once
// A loopback peer for the socket tests: a TCP listener on 127.0.0.1 and a
// free port that pushes the bytes a test gives it and echoes or returns what
// the client sent, and a UDP peer that echoes datagrams. Nothing runs on its
// own: the test steps both sides in PollUntil, so every exchange happens in
// an order the test chose.

#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

namespace ClientFramework::Testing {

// Steps `step` until `done` holds; false once five seconds pass.
inline bool PollUntil(const std::function<bool()>& done, const std::function<void()>& step) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    step();
    std::this_thread::yield();
  }
  return true;
}

inline sockaddr_in Loopback(std::uint16_t port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port);
  return address;
}

inline std::uint16_t BoundPort(int fd) {
  sockaddr_in address{};
  socklen_t length = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  return ntohs(address.sin_port);
}

// The 4-byte little-endian length prefix followed by `body`.
inline std::string Frame(std::string_view body, std::int32_t length) {
  std::string framed;
  const auto bits = static_cast<std::uint32_t>(length);
  for (int shift = 0; shift < 32; shift += 8) framed.push_back(static_cast<char>((bits >> shift) & 0xFF));
  return framed.append(body);
}
inline std::string Frame(std::string_view body) { return Frame(body, static_cast<std::int32_t>(body.size())); }

class TcpPacketServer {
 public:
  TcpPacketServer() {
    _listener = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const sockaddr_in address = Loopback(0);
    ::bind(_listener, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::listen(_listener, 4);
    _port = BoundPort(_listener);
  }
  ~TcpPacketServer() {
    CloseClient();
    ::close(_listener);
  }
  TcpPacketServer(const TcpPacketServer&) = delete;
  TcpPacketServer& operator=(const TcpPacketServer&) = delete;

  int port() const { return _port; }
  bool HasClient() const { return _client >= 0; }

  // Takes a waiting connection, reads what it sent (echoing it when asked)
  // and notes when it has gone.
  void Step() {
    if (_client < 0) {
      _client = ::accept4(_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (_client >= 0) _clientEnded = false;
      return;
    }
    char chunk[65536];
    for (;;) {
      const ssize_t got = ::recv(_client, chunk, sizeof chunk, 0);
      if (got > 0) {
        _received.append(chunk, static_cast<std::size_t>(got));
        if (echo) Push(std::string_view(chunk, static_cast<std::size_t>(got)));
        continue;
      }
      // A hang-up with bytes still unread arrives as a reset, not an end.
      if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) _clientEnded = true;
      return;
    }
  }

  // Writes every byte to the client before it returns.
  void Push(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t sent = ::send(_client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (sent > 0) {
        bytes.remove_prefix(static_cast<std::size_t>(sent));
      } else {
        pollfd entry{_client, POLLOUT, 0};
        if (::poll(&entry, 1, 1000) <= 0) return;
      }
    }
  }

  void CloseClient() {
    if (_client >= 0) ::close(_client);
    _client = -1;
  }

  const std::string& Received() const { return _received; }
  bool ClientEnded() const { return _clientEnded; }

  bool echo = false;

 private:
  int _listener = -1;
  int _client = -1;
  int _port = 0;
  bool _clientEnded = false;
  std::string _received;
};

// Sends back every datagram to the address it came from.
class UdpEchoServer {
 public:
  UdpEchoServer() {
    _socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const sockaddr_in address = Loopback(0);
    ::bind(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    _port = BoundPort(_socket);
  }
  ~UdpEchoServer() { ::close(_socket); }
  UdpEchoServer(const UdpEchoServer&) = delete;
  UdpEchoServer& operator=(const UdpEchoServer&) = delete;

  int port() const { return _port; }

  void Step() {
    char datagram[65536];
    sockaddr_in from{};
    socklen_t length = sizeof from;
    for (;;) {
      const ssize_t got = ::recvfrom(_socket, datagram, sizeof datagram, 0, reinterpret_cast<sockaddr*>(&from), &length);
      if (got < 0) return;
      ++echoed;
      const std::string_view answer = replacement.empty() ? std::string_view(datagram, static_cast<std::size_t>(got))
                                                          : std::string_view(replacement);
      ::sendto(_socket, answer.data(), answer.size(), 0, reinterpret_cast<const sockaddr*>(&from), length);
    }
  }

  int echoed = 0;
  std::string replacement;  // when set, sent back instead of the datagram

 private:
  int _socket = -1;
  int _port = 0;
};

}  // namespace ClientFramework::Testing
