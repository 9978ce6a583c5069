#include "framework/net/udp_client.h"

#include "platform/core/log.h"

namespace ClientFramework {

namespace {
constexpr const char* kTag = "[UDPClient]";
}

Platform::Status UDPClient::Connect(const std::string& ip, int port) {
  auto peer = Platform::ParseIpv4Endpoint(ip, port);
  if (!peer) return peer.status();
  if (auto opened = _socket.Open(*peer); !opened) return opened;
  EPoint = *peer;
  return Platform::Status::Ok();
}

void UDPClient::SendMsg(int cmd, const std::string& dataJson) {
  if (!_socket.IsOpen()) return;
  packetCache.MsgId = cmd;
  packetCache.Data = dataJson;
  const Platform::IoResult sent = _socket.Send(NetEncode::UDPEncode(packetCache));
  if (sent.state != Platform::IoState::Done) {
    Platform::Log::Warning(kTag, "packet ", cmd, " to ", EPoint.ToString(), " not sent: ",
                           sent.error.empty() ? "the system buffer is full" : sent.error);
  }
}

void UDPClient::Poll() {
  for (int i = 0; i < kMaxDatagramsPerPoll && _socket.IsOpen(); ++i) {
    const Platform::IoResult got = _socket.Receive(netEncode.buffer.data(), netEncode.buffer.size());
    if (got.state == Platform::IoState::WouldBlock || got.state == Platform::IoState::Closed) return;
    if (got.state == Platform::IoState::Failed) {
      // A refused earlier datagram or an oversized one; the socket itself is fine.
      Platform::Log::Warning(kTag, "receive from ", EPoint.ToString(), ": ", got.error);
      continue;
    }
    auto packet = NetEncode::Decode(std::string_view(netEncode.buffer.data(), got.bytes));
    if (!packet) {
      Platform::Log::Warning(kTag, "dropped a datagram of ", got.bytes, " bytes that is not a packet record: ",
                             packet.error());
      continue;
    }
    if (OnMsgEvent) OnMsgEvent(*packet);
  }
}

}  // namespace ClientFramework
