/*
 * Runs the net manager and its packet handlers against a real loopback TCP server. Packets cross
 * the connection framed and reach the handler for their kind while the client runs its frames.
 * Until steps the server and then one client frame, over and over, until a condition holds. The
 * address comes from the shared AppConfigs and the connection state is read from the shared
 * NetState, so both are set before each test.
 */
#include "framework/net/net_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/routine_utils.h"
#include "framework/settings/app_configs.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "tests/framework/net/packet_server.h"

namespace ClientFramework {
namespace {

using Testing::PollUntil;
using Testing::TcpPacketServer;

std::string Json(int msgId, const std::string& data) { return Platform::Json::Write(PacketBase{0, msgId, data}); }

// Notes every packet it is given.
class RecordingProxy final : public IProxy {
 public:
  // Keeps a reference, so packets may be dispensed to it only while the test's vector exists.
  explicit RecordingProxy(std::vector<PacketBase>& into) : _into(into) {}
  void AnalyticData(const PacketBase& packet) override { _into.push_back(packet); }

 private:
  std::vector<PacketBase>& _into;
};

TEST(ProxyManagerTest, DispensesToTheHandlerOfEachKindAndLogsTheRest) {
  ProxyManager proxies;
  proxies.Init();
  std::vector<PacketBase> first;
  std::vector<PacketBase> second;
  Platform::ScopedLogCapture log;
  proxies.Dispense(PacketBase{0, static_cast<int>(PacketType::Login), "{}"});  // the built-in login handler
  EXPECT_FALSE(log.Contains("no handler")) << log.Joined();
  proxies.Register(PacketType::Login, std::make_unique<RecordingProxy>(first));
  // MsgId selects the handler, and 0 is the login kind. From here the recording handler stands in
  // for the built-in one.
  proxies.Dispense(PacketBase{ProxyManager::Code_Success, 0, "\"a\""});
  proxies.Register(PacketType::Login, std::make_unique<RecordingProxy>(second));
  // A Code other than success does not stop delivery; the handler receives the packet and can read
  // the 7 itself.
  proxies.Dispense(PacketBase{7, 0, "\"b\""});
  proxies.Dispense(PacketBase{0, 41, "{}"});
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].Data, "\"a\"");
  ASSERT_EQ(second.size(), 1u) << "a later handler replaces the earlier one";
  EXPECT_EQ(second[0].Code, 7);
  EXPECT_TRUE(log.Contains("no handler for packet kind 41")) << log.Joined();
}

class NetManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::Time::Reset();
    // Starts from the current settings and changes only the address, since the server gets a free
    // port from the system each time.
    AppSettings settings = AppConfigs::appSettings();
    settings.SocketHost = "127.0.0.1";
    settings.SocketPort = server.port();
    AppConfigs::Set(false, EUrlMode::Local, settings, AppConfigs::secrets());
    // This state is static and would otherwise carry over from the test before.
    NetState::SetSocketState(SocketState::Disconnect);
  }
  void TearDown() override { Platform::Time::Reset(); }

  // One frame as the client runs it: the tick utility's end-of-frame pass.
  void Frame() {
    Platform::Time::BeginFrame(Platform::VirtualClock::FrameMicros(60));
    routines.Update();
  }
  bool Until(const std::function<bool()>& done) {
    return PollUntil(done, [this] {
      server.Step();
      Frame();
    });
  }

  // Members are destroyed in reverse order, so the manager goes first, while the routines and the
  // server still exist.
  TcpPacketServer server;
  RoutineUtils routines;
  NetManager manager;
};

TEST_F(NetManagerTest, ConnectsToTheSettingsAddressAndDispensesOnTheFrame) {
  std::vector<PacketBase> handled;
  int connectCalls = 0;
  manager.Init();
  manager.Init();  // a second Init does not put OnUpdate on the list twice
  manager.Proxies().Register(PacketType::Login, std::make_unique<RecordingProxy>(handled));
  manager.RegisterOnConnectCall([&] { ++connectCalls; });
  manager.StartConnect();
  EXPECT_EQ(NetState::socketState, SocketState::Connecting);
  // Waits for both ends, because the system can complete the client's connection before the server
  // has accepted it.
  ASSERT_TRUE(Until([&] { return manager.IsConnect() && server.HasClient(); }));
  EXPECT_EQ(connectCalls, 1);
  EXPECT_EQ(NetState::socketState, SocketState::Connected);

  manager.SendMsg(0, R"({"uid":5})");
  ASSERT_TRUE(Until([&] { return !server.Received().empty(); }));
  // Testing:: is needed because the fixture's own Frame() hides the free function.
  EXPECT_EQ(server.Received(), Testing::Frame(Json(0, R"({"uid":5})")));

  Platform::ScopedLogCapture log;
  // Three frames arrive in one push. Kind 9 has no handler, and it must neither block the packet
  // behind it nor stay in the queue.
  server.Push(Testing::Frame(Json(0, "\"first\"")) + Testing::Frame(Json(9, "{}")) + Testing::Frame(Json(0, "\"second\"")));
  ASSERT_TRUE(Until([&] { return handled.size() == 2; }));
  EXPECT_EQ(handled[0].Data, "\"first\"");
  EXPECT_EQ(handled[1].Data, "\"second\"");
  EXPECT_EQ(manager.QueuedPackets(), 0u);
  EXPECT_TRUE(log.Contains("no handler for packet kind 9")) << log.Joined();

  server.CloseClient();
  ASSERT_TRUE(Until([&] { return !manager.IsConnect(); }));
  EXPECT_EQ(NetState::socketState, SocketState::Disconnect);
}

TEST_F(NetManagerTest, ASecondInitEndsTheEarlierConnection) {
  manager.Init();
  manager.StartConnect();
  ASSERT_TRUE(Until([&] { return manager.IsConnect() && server.HasClient(); }));
  // The old connection ends inside Init itself: the state is checked with no frame in between.
  manager.Init();
  EXPECT_FALSE(manager.IsConnect());
  EXPECT_EQ(NetState::socketState, SocketState::Disconnect);
  // Only the server is stepped here, so the closing must already have been sent without help from
  // another client frame.
  ASSERT_TRUE(PollUntil([&] { return server.ClientEnded(); }, [&] { server.Step(); }));
}

TEST_F(NetManagerTest, NothingHappensBeforeInitOrWithoutAConnection) {
  Platform::ScopedLogCapture log;
  manager.StartConnect();
  EXPECT_TRUE(log.Contains("before Init"));
  manager.SendMsg(1, "{}");
  EXPECT_FALSE(manager.IsConnect());
  manager.Init();
  // Init alone does not connect, so this message has nowhere to go, and sending it must not start
  // a connection.
  manager.SendMsg(1, "{}");
  Frame();
  EXPECT_EQ(NetState::socketState, SocketState::Disconnect);
}

}  // namespace
}  // namespace ClientFramework
