#include "framework/net/net_encode.h"

#include <cstdint>
#include <cstring>

#include "platform/core/log.h"

namespace ClientFramework {

namespace {

constexpr const char* kTag = "[NetEncode]";

std::int32_t ReadLength(const char* head) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(head);
  const std::uint32_t value = std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
                              std::uint32_t{bytes[3]} << 24;
  return static_cast<std::int32_t>(value);
}

}  // namespace

NetEncode::NetEncode() : buffer(LENGTH) {}

std::string NetEncode::TCPEncode(const PacketBase& packet) {
  const std::string json = Platform::Json::Write(packet);
  const auto length = static_cast<std::uint32_t>(json.size());
  std::string framed;
  framed.reserve(Length_HEAD + json.size());
  for (int shift = 0; shift < 32; shift += 8) framed.push_back(static_cast<char>((length >> shift) & 0xFF));
  framed += json;
  return framed;
}

std::string NetEncode::UDPEncode(const PacketBase& packet) { return Platform::Json::Write(packet); }

Platform::Result<PacketBase> NetEncode::Decode(std::string_view json) { return Platform::Json::Read<PacketBase>(json); }

Platform::Status NetEncode::ReadBuffer(int len, const PacketHandler& handler) {
  startindex += len;
  int read = 0;
  while (startindex - read >= Length_HEAD) {
    const std::int32_t length = ReadLength(buffer.data() + read);
    if (length < 0 || length > LENGTH - Length_HEAD) {
      return Platform::Status::Fail("packet length " + std::to_string(length) + " is outside 0.." +
                                    std::to_string(LENGTH - Length_HEAD));
    }
    if (startindex - read < Length_HEAD + length) break;
    auto packet = Decode(std::string_view(buffer.data() + read + Length_HEAD, static_cast<std::size_t>(length)));
    read += Length_HEAD + length;
    if (packet) {
      handler(*packet);
    } else {
      Platform::Log::Warning(kTag, "dropped a packet of ", length, " bytes that is not a packet record: ", packet.error());
    }
  }
  // The partial packet left, if any, moves to the front once per read
  // rather than once per packet.
  if (read > 0) {
    std::memmove(buffer.data(), buffer.data() + read, static_cast<std::size_t>(startindex - read));
    startindex -= read;
  }
  return Platform::Status::Ok();
}

}  // namespace ClientFramework
