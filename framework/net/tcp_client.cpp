#include "framework/net/tcp_client.h"

#include "platform/core/log.h"

namespace ClientFramework {

namespace {
constexpr const char* kTag = "[TCPClient]";
}

Platform::Status TCPClient::Connect(const std::string& ip, int port) {
  if (_state != SocketState::Disconnect) CloseSocket();
  auto peer = Platform::ParseIpv4Endpoint(ip, port);
  if (!peer) return peer.status();
  if (auto started = _socket.StartConnect(*peer); !started) return started;
  _peer = *peer;
  netEncode.Reset();
  _pendingSend.clear();
  _state = SocketState::Connecting;
  return Platform::Status::Ok();
}

void TCPClient::SendMsg(int cmd, const std::string& dataJson) {
  if (_state != SocketState::Connected) return;
  packetCache.MsgId = cmd;
  packetCache.Data = dataJson;
  const std::string framed = NetEncode::TCPEncode(packetCache);
  if (framed.size() > static_cast<std::size_t>(NetEncode::LENGTH)) {
    Platform::Log::Warning(kTag, "packet ", cmd, " of ", framed.size(), " bytes is larger than the peer can read; not sent");
    return;
  }
  if (_pendingSend.size() + framed.size() > kMaxPendingSendBytes) {
    Platform::Log::Warning(kTag, "send queue to ", _peer.ToString(), " is full; packet ", cmd, " dropped");
    return;
  }
  _pendingSend += framed;
  Flush();
}

void TCPClient::CloseSocket() {
  if (_state == SocketState::Disconnect) return;
  _socket.ShutdownAndClose();
  _state = SocketState::Disconnect;
  _pendingSend.clear();
  if (OnCloseEvent) OnCloseEvent();
}

void TCPClient::Close(const std::string& why) {
  Platform::Log::Warning(kTag, "connection to ", _peer.ToString(), " closed: ", why);
  CloseSocket();
}

void TCPClient::Poll() {
  if (_state == SocketState::Connecting) PollConnect();
  if (_state != SocketState::Connected) return;
  Flush();
  if (_state == SocketState::Connected) Receive();
}

void TCPClient::PollConnect() {
  std::string why;
  switch (_socket.PollConnect(why)) {
    case Platform::TcpConnection::Progress::Pending:
      return;
    case Platform::TcpConnection::Progress::Failed:
      Close(why);
      return;
    case Platform::TcpConnection::Progress::Connected:
      _state = SocketState::Connected;
      if (OnConnectEvent) OnConnectEvent();
      return;
  }
}

void TCPClient::Flush() {
  while (!_pendingSend.empty()) {
    const Platform::IoResult sent = _socket.Send(_pendingSend);
    if (sent.state == Platform::IoState::WouldBlock) return;
    if (sent.state != Platform::IoState::Done) {
      Close(sent.error.empty() ? "peer went away" : sent.error);
      return;
    }
    _pendingSend.erase(0, sent.bytes);
  }
}

void TCPClient::Receive() {
  const auto deliver = [this](const PacketBase& packet) {
    // A callback may have closed the connection; the rest of its bytes are void.
    if (_state == SocketState::Connected && OnMsgEvent) OnMsgEvent(packet);
  };
  std::size_t budget = kMaxReceiveBytesPerPoll;
  while (budget > 0 && _state == SocketState::Connected) {
    const Platform::IoResult got = _socket.Receive(netEncode.FreeSpace(), std::min(netEncode.FreeBytes(), budget));
    switch (got.state) {
      case Platform::IoState::WouldBlock:
        return;
      case Platform::IoState::Closed:
        if (got.error.empty()) {
          Platform::Log::Info(kTag, "the peer ", _peer.ToString(), " ended the connection");
          CloseSocket();
        } else {
          Close(got.error);
        }
        return;
      case Platform::IoState::Failed:
        Close(got.error);
        return;
      case Platform::IoState::Done:
        budget -= got.bytes;
        if (auto read = netEncode.ReadBuffer(static_cast<int>(got.bytes), deliver); !read) {
          Close(read.message());
          return;
        }
    }
  }
}

}  // namespace ClientFramework
