#pragma once
// Framing of the socket layer. TCP: a 4-byte signed little-endian length L,
// then L bytes of the packet's JSON. UDP: one datagram per packet, no length.
//
// The TCP receive side reads into `buffer` at `startindex` and calls
// ReadBuffer with the count; every whole packet held then goes to the
// handler, in order, and a partial one waits for the rest. A packet whose
// JSON does not read is logged and dropped; the stream stays in step because
// its length was sound. A length that is negative or cannot fit the buffer
// can never be read: ReadBuffer refuses it and the caller ends the connection.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/net/packet_base.h"
#include "platform/core/result.h"

namespace ClientFramework {

class NetEncode {
 public:
  static constexpr int LENGTH = 1048576;
  static constexpr int Length_HEAD = 4;

  using PacketHandler = std::function<void(const PacketBase&)>;

  NetEncode();

  static std::string TCPEncode(const PacketBase& packet);
  static std::string UDPEncode(const PacketBase& packet);
  // One packet from its JSON text; the error says what was wrong.
  static Platform::Result<PacketBase> Decode(std::string_view json);

  // Where the next received bytes go and how many still fit; never zero
  // after a successful ReadBuffer.
  char* FreeSpace() { return buffer.data() + startindex; }
  std::size_t FreeBytes() const { return static_cast<std::size_t>(LENGTH - startindex); }

  // Counts `len` bytes just written at FreeSpace() and hands out every whole
  // packet. Fails on an unreadable length prefix; the bytes held are then
  // meaningless and the caller closes the connection.
  Platform::Status ReadBuffer(int len, const PacketHandler& handler);
  // Forgets every byte held (a new connection starts clean).
  void Reset() { startindex = 0; }

  std::vector<char> buffer;
  int startindex = 0;  // bytes held
};

}  // namespace ClientFramework
