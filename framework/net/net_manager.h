#pragma once
// The hall's socket connection: one TCP client to the address in the
// settings ("SocketHost", "SocketPort"), a queue of received packets, and
// the dispatcher that hands each packet to the handler of its kind.
//
// OnUpdate runs once a frame on the tick utility's per-frame list: it polls
// the socket, which only appends whole packets to msgQuequ, then dispenses
// every queued packet. No thread is involved, so handlers run on the main
// thread and may touch game state.

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "framework/net/proxy_manager.h"
#include "framework/net/tcp_client.h"

namespace ClientFramework {

class NetManager {
 public:
  NetManager() = default;
  ~NetManager();
  NetManager(const NetManager&) = delete;
  NetManager& operator=(const NetManager&) = delete;

  // Sets up the dispatcher and the client and puts OnUpdate on the per-frame
  // list (once, however often Init runs).
  void Init();
  // Connects to the settings' address; a bad address is logged.
  void StartConnect();
  void RegisterOnConnectCall(std::function<void()> call) { OnConnectCall = std::move(call); }
  bool IsConnect() const { return tcpSocket && tcpSocket->IsConnected(); }
  // Does nothing unless connected.
  void SendMsg(int msgId, const std::string& dataJson);
  void OnUpdate();

  ProxyManager& Proxies() { return _proxyManager; }
  std::size_t QueuedPackets() const { return msgQuequ.size(); }

 private:
  void StopUpdates();

  std::unique_ptr<TCPClient> tcpSocket;
  std::deque<PacketBase> msgQuequ;
  std::function<void()> OnConnectCall;
  ProxyManager _proxyManager;
};

}  // namespace ClientFramework
