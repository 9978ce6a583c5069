#pragma once
// Raw IPv4 sockets for the message layer, never blocking: a TCP connection
// that connects in the background and a UDP socket tied to one peer. Nothing
// here waits; the owner asks again on a later frame. Main thread only.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/result.h"

namespace Platform {

// An IPv4 address and port; the address in network byte order.
struct Ipv4Endpoint {
  std::uint32_t address = 0;
  std::uint16_t port = 0;

  std::string ToString() const;
};

// A dotted-quad literal ("127.0.0.1") and a port in 1..65535. Host names are
// refused: resolving one would block the frame.
Result<Ipv4Endpoint> ParseIpv4Endpoint(std::string_view host, int port);

// What a read or write without waiting came to.
enum class IoState { Done, WouldBlock, Closed, Failed };

struct IoResult {
  IoState state = IoState::Failed;
  std::size_t bytes = 0;  // moved, when Done
  std::string error;      // the system's text, when Failed
};

// Owns one socket descriptor and closes it when destroyed.
class SocketHandle {
 public:
  SocketHandle() = default;
  explicit SocketHandle(int fd) : _fd(fd) {}
  ~SocketHandle() { Close(); }
  SocketHandle(SocketHandle&& other) noexcept : _fd(other.Release()) {}
  SocketHandle& operator=(SocketHandle&& other) noexcept;
  SocketHandle(const SocketHandle&) = delete;
  SocketHandle& operator=(const SocketHandle&) = delete;

  bool IsOpen() const { return _fd >= 0; }
  int fd() const { return _fd; }
  int Release();
  void Close();

 private:
  int _fd = -1;
};

class TcpConnection {
 public:
  enum class Progress { Pending, Connected, Failed };

  // Starts connecting; the answer comes from PollConnect. Any earlier
  // connection is closed first.
  Status StartConnect(const Ipv4Endpoint& peer);
  // Pending until the peer accepts or refuses; `why` gets the reason of a failure.
  Progress PollConnect(std::string& why);

  // As much of `bytes` as the system takes now.
  IoResult Send(std::string_view bytes);
  // What has arrived, up to `capacity` bytes; Closed once the peer has
  // ended the stream and everything before the end was read.
  IoResult Receive(char* into, std::size_t capacity);

  // Ends both directions and closes the descriptor.
  void ShutdownAndClose();
  bool IsOpen() const { return _socket.IsOpen(); }

 private:
  SocketHandle _socket;
};

// A datagram socket connected to one peer: the system drops datagrams from
// any other sender.
class UdpConnection {
 public:
  Status Open(const Ipv4Endpoint& peer);
  // One datagram; Done only when the whole datagram was handed over.
  IoResult Send(std::string_view datagram);
  // One datagram of at most `capacity` bytes (a longer one is cut and
  // reported as Failed).
  IoResult Receive(char* into, std::size_t capacity);
  void Close() { _socket.Close(); }
  bool IsOpen() const { return _socket.IsOpen(); }

 private:
  SocketHandle _socket;
};

}  // namespace Platform
