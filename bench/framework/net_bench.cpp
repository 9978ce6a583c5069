// The socket layer's receive side: framed 200-byte packets through loopback
// TCP into the main-thread queue, and one frame of the hall's manager that
// reads and dispenses 100 packets.

#include <benchmark/benchmark.h>

#include <deque>
#include <string>
#include <thread>

#include "framework/net/net_manager.h"
#include "framework/net/tcp_client.h"
#include "framework/settings/app_configs.h"
#include "tests/framework/net/packet_server.h"

namespace {

using ClientFramework::NetEncode;
using ClientFramework::PacketBase;
using ClientFramework::Testing::PollUntil;
using ClientFramework::Testing::TcpPacketServer;

// One framed packet whose JSON is 200 bytes.
std::string FramedPacket() {
  // The JSON around an empty text is measured first and the rest filled up: if it took 40 bytes,
  // 160 letters would follow. A plain 'd' needs no escaping, so each adds exactly one byte. The
  // 200 counts the JSON before TCPEncode frames it.
  const std::string empty = Platform::Json::Write(PacketBase{0, 0, ""});
  return NetEncode::TCPEncode(PacketBase{0, 0, std::string(200 - empty.size(), 'd')});
}

std::string Packets(int count) {
  const std::string one = FramedPacket();
  std::string all;
  for (int i = 0; i < count; ++i) all += one;
  return all;
}

// Connecting and building the stream happen before the timed loop, so an iteration covers sending,
// reading, decoding and queueing 10000 packets.
void BM_LoopbackTcpIntoQueue(benchmark::State& state) {
  constexpr int kPackets = 10000;
  TcpPacketServer server;
  ClientFramework::TCPClient client;
  std::deque<PacketBase> queue;
  client.OnMsgEvent = [&queue](const PacketBase& packet) { queue.push_back(packet); };
  // Client and server share this thread while connecting, so each poll has to step both sides.
  if (!client.Connect("127.0.0.1", server.port()) ||
      !PollUntil([&] { return client.IsConnected() && server.HasClient(); }, [&] {
        server.Step();
        client.Poll();
      })) {
    state.SkipWithError("no loopback connection");
    return;
  }
  const std::string stream = Packets(kPackets);
  for (auto _ : state) {
    queue.clear();
    // The stream is about 2 MB, more than socket buffers can be counted on to hold. Writing from a
    // second thread lets this one keep reading, so a write that waits for room can go on.
    std::thread writer([&] { server.Push(stream); });
    while (queue.size() < kPackets) client.Poll();
    // A thread must be joined before its object is destroyed, and the next round reuses the same
    // server.
    writer.join();
  }
  state.SetItemsProcessed(state.iterations() * kPackets);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(stream.size()));
}
// The work is spread over two threads, so wall-clock time is used rather than the main thread's
// CPU time.
BENCHMARK(BM_LoopbackTcpIntoQueue)->Unit(benchmark::kMillisecond)->UseRealTime();

// Does nothing but count, which keeps the handler's own cost out of the measurement.
class CountingProxy final : public ClientFramework::IProxy {
 public:
  void AnalyticData(const PacketBase&) override { ++count; }
  int count = 0;
};

void BM_NetManagerFrameDispensingHundred(benchmark::State& state) {
  constexpr int kPerFrame = 100;
  TcpPacketServer server;
  ClientFramework::AppSettings settings = ClientFramework::AppConfigs::appSettings();
  settings.SocketHost = "127.0.0.1";
  settings.SocketPort = server.port();
  // No call on the manager below takes an address, so the test server's host and port are put in
  // the settings before it connects.
  ClientFramework::AppConfigs::Set(false, ClientFramework::EUrlMode::Local, settings,
                                   ClientFramework::AppConfigs::secrets());
  ClientFramework::NetManager manager;
  manager.Init();
  auto proxy = std::make_unique<CountingProxy>();
  // Taken before the move below empties the unique_ptr; the registered proxy is then read through
  // this pointer.
  CountingProxy* counter = proxy.get();
  manager.Proxies().Register(ClientFramework::PacketType::Login, std::move(proxy));
  manager.StartConnect();
  if (!PollUntil([&] { return manager.IsConnect() && server.HasClient(); }, [&] {
        server.Step();
        manager.OnUpdate();
      })) {
    state.SkipWithError("no loopback connection");
    return;
  }
  const std::string hundred = Packets(kPerFrame);
  for (auto _ : state) {
    state.PauseTiming();
    // The last round left the count at 100, so without the reset the loop below would end at once.
    // The reset and the push are both kept out of the timing.
    counter->count = 0;
    server.Push(hundred);
    state.ResumeTiming();
    // Loopback hands the bytes over as the write returns, so this is one frame.
    while (counter->count < kPerFrame) manager.OnUpdate();
  }
  // Counts packets rather than frames, so the reported rate is packets per second.
  state.SetItemsProcessed(state.iterations() * kPerFrame);
}
BENCHMARK(BM_NetManagerFrameDispensingHundred)->Unit(benchmark::kMicrosecond);

}  // namespace
