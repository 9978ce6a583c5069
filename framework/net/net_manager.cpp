#include "framework/net/net_manager.h"

#include "framework/net/net_state.h"
#include "framework/routine_utils.h"
#include "framework/settings/app_configs.h"
#include "framework/settings/client_framework_config.h"
#include "platform/core/log.h"

namespace ClientFramework {

namespace {
constexpr const char* kTag = "[NetManager]";
}

NetManager::~NetManager() { StopUpdates(); }

void NetManager::StopUpdates() { RoutineUtils::LoopUpdate().Remove(Callback<>::Bind<&NetManager::OnUpdate>(this)); }

void NetManager::Init() {
  _proxyManager.Init();
  // A client from an earlier Init ends its connection first, so the state
  // it leaves behind says Disconnect.
  if (tcpSocket) tcpSocket->CloseSocket();
  tcpSocket = std::make_unique<TCPClient>();
  tcpSocket->OnConnectEvent = [this] {
    NetState::SetSocketState(SocketState::Connected);
    if (Platform::Log::Switch(ClientFrameworkConfig::DEBUG)) Platform::Log::Info(kTag, "Connect !!!!!!");
    if (OnConnectCall) OnConnectCall();
  };
  tcpSocket->OnCloseEvent = [] { NetState::SetSocketState(SocketState::Disconnect); };
  tcpSocket->OnMsgEvent = [this](const PacketBase& packet) { msgQuequ.push_back(packet); };
  StopUpdates();
  RoutineUtils::LoopUpdate().Add(Callback<>::Bind<&NetManager::OnUpdate>(this));
}

void NetManager::StartConnect() {
  if (!tcpSocket) {
    Platform::Log::Error(kTag, "StartConnect before Init");
    return;
  }
  const AppSettings& settings = AppConfigs::appSettings();
  if (auto started = tcpSocket->Connect(settings.SocketHost, settings.SocketPort); !started) {
    Platform::Log::Error(kTag, "cannot connect to ", settings.SocketHost, ":", settings.SocketPort, ": ",
                         started.message());
    return;
  }
  NetState::SetSocketState(SocketState::Connecting);
}

void NetManager::SendMsg(int msgId, const std::string& dataJson) {
  if (tcpSocket) tcpSocket->SendMsg(msgId, dataJson);
}

void NetManager::OnUpdate() {
  if (tcpSocket) tcpSocket->Poll();
  while (!msgQuequ.empty()) {
    const PacketBase packet = std::move(msgQuequ.front());
    msgQuequ.pop_front();
    _proxyManager.Dispense(packet);
  }
}

}  // namespace ClientFramework
