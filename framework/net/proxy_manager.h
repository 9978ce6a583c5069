#pragma once
// Routes received packets by kind: each kind has at most one handler, and
// Dispense hands a packet to the handler of its MsgId.

#include <map>
#include <memory>

#include "framework/net/packet_base.h"

namespace ClientFramework {

// Packet kinds (PacketBase::MsgId).
enum class PacketType : int { Login = 0 };

class IProxy {
 public:
  virtual ~IProxy() = default;
  virtual void AnalyticData(const PacketBase& packet) = 0;
};

// The login kind has no work on this client.
class LoginProxy final : public IProxy {
 public:
  void AnalyticData(const PacketBase&) override {}
};

class ProxyManager {
 public:
  static constexpr int Code_Success = 0;

  // Registers the built-in handlers (LoginProxy for Login).
  void Init();
  // A later handler for the same kind replaces the earlier one.
  void Register(PacketType kind, std::unique_ptr<IProxy> handler);
  // A packet of a kind nobody handles is logged and dropped.
  void Dispense(const PacketBase& packet);

 private:
  std::map<PacketType, std::unique_ptr<IProxy>> proxyPool;
};

}  // namespace ClientFramework
