#pragma once
// A packet client over one TCP connection. It runs no thread: Poll(), called
// once a frame on the main thread, moves the connection along — it notices
// the connect completing, writes what is waiting to go out and reads every
// whole packet that has arrived — and runs the callbacks from there.
//
// A length prefix that can never be read (negative, or larger than the
// receive buffer) ends the connection with a log line; a packet whose JSON
// does not read is logged and dropped and the connection goes on.

#include <cstddef>
#include <functional>
#include <string>

#include "framework/net/net_encode.h"
#include "framework/net/net_state.h"
#include "platform/core/net/socket.h"
#include "platform/core/result.h"

namespace ClientFramework {

class TCPClient {
 public:
  // Outgoing bytes the peer has not taken yet; a packet that would go past
  // this is dropped with a log line rather than queued without limit.
  static constexpr std::size_t kMaxPendingSendBytes = 8u << 20;
  // Bytes read in one Poll at most, so a peer that sends without pause
  // cannot hold a frame up.
  static constexpr std::size_t kMaxReceiveBytesPerPoll = 4u << 20;

  std::function<void()> OnConnectEvent;
  // Runs when a connection or an attempt ends, for whatever reason.
  std::function<void()> OnCloseEvent;
  std::function<void(const PacketBase&)> OnMsgEvent;

  // Starts connecting to an IPv4 address; an earlier connection is closed
  // first. Fails at once for an address that does not parse.
  Platform::Status Connect(const std::string& ip, int port);
  bool IsConnected() const { return _state == SocketState::Connected; }
  SocketState State() const { return _state; }
  // Received bytes waiting for the rest of their packet.
  int BytesHeld() const { return netEncode.startindex; }

  // Sends one packet (MsgId = cmd, Data = dataJson); does nothing unless
  // connected. Main thread only: the packet record is reused.
  void SendMsg(int cmd, const std::string& dataJson);
  // Ends the connection (or the attempt) and runs OnCloseEvent.
  void CloseSocket();

  void Poll();

 private:
  void PollConnect();
  void Flush();
  void Receive();
  void Close(const std::string& why);

  Platform::TcpConnection _socket;
  Platform::Ipv4Endpoint _peer;
  SocketState _state = SocketState::Disconnect;
  PacketBase packetCache;
  NetEncode netEncode;
  std::string _pendingSend;
};

}  // namespace ClientFramework
