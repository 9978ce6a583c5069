#pragma once
// A packet client over UDP: one datagram per packet, tied to one peer (the
// system drops datagrams from anyone else). Like the TCP client it runs no
// thread; Poll() on the main thread reads the datagrams that have arrived.

#include <functional>
#include <string>

#include "framework/net/net_encode.h"
#include "platform/core/net/socket.h"
#include "platform/core/result.h"

namespace ClientFramework {

class UDPClient {
 public:
  // Datagrams read in one Poll at most.
  static constexpr int kMaxDatagramsPerPoll = 256;

  std::function<void(const PacketBase&)> OnMsgEvent;

  Platform::Status Connect(const std::string& ip, int port);
  bool IsOpen() const { return _socket.IsOpen(); }
  // Sends one packet (MsgId = cmd, Data = dataJson) as one datagram; does
  // nothing before Connect. Main thread only: the packet record is reused.
  void SendMsg(int cmd, const std::string& dataJson);
  void Close() { _socket.Close(); }

  void Poll();

 private:
  Platform::UdpConnection _socket;
  Platform::Ipv4Endpoint EPoint;
  PacketBase packetCache;
  NetEncode netEncode;  // its buffer receives the datagrams
};

}  // namespace ClientFramework
