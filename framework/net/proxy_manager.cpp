#include "framework/net/proxy_manager.h"

#include "platform/core/log.h"

namespace ClientFramework {

void ProxyManager::Init() { Register(PacketType::Login, std::make_unique<LoginProxy>()); }

void ProxyManager::Register(PacketType kind, std::unique_ptr<IProxy> handler) {
  if (!handler) {
    proxyPool.erase(kind);
    return;
  }
  proxyPool[kind] = std::move(handler);
}

void ProxyManager::Dispense(const PacketBase& packet) {
  const auto found = proxyPool.find(static_cast<PacketType>(packet.MsgId));
  if (found == proxyPool.end()) {
    Platform::Log::Warning("[ProxyManager]", "no handler for packet kind ", packet.MsgId, "; dropped");
    return;
  }
  found->second->AnalyticData(packet);
}

}  // namespace ClientFramework
