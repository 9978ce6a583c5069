/*
 * Sends packets through a UDPClient to an echo server on loopback and checks what comes back. The
 * fixture connects before each test, and replies show up as the tests step the server and poll the
 * client in turn. One datagram carries one packet, so a bad one can be dropped without harm to the
 * next.
 */
#include "framework/net/udp_client.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/log.h"
#include "tests/framework/net/packet_server.h"

namespace ClientFramework {
namespace {

using Testing::PollUntil;
using Testing::UdpEchoServer;

class UdpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    client.OnMsgEvent = [this](const PacketBase& packet) { received.push_back(packet); };
    ASSERT_TRUE(client.Connect("127.0.0.1", server.port()));
  }
  bool Until(const std::function<bool()>& done) {
    return PollUntil(done, [this] {
      server.Step();
      client.Poll();
    });
  }

  UdpEchoServer server;
  UDPClient client;
  std::vector<PacketBase> received;
};

TEST_F(UdpClientTest, EachPacketMakesTheRoundTripAsOneDatagram) {
  client.SendMsg(11, R"({"ping":1})");
  client.SendMsg(12, R"({"ping":2})");
  ASSERT_TRUE(Until([this] { return received.size() == 2; }));
  EXPECT_EQ(server.echoed, 2);
  EXPECT_EQ(received[0].MsgId, 11);
  EXPECT_EQ(received[0].Data, R"({"ping":1})");
  EXPECT_EQ(received[1].MsgId, 12);
}

TEST_F(UdpClientTest, ADatagramThatIsNotAPacketIsLoggedAndDropped) {
  Platform::ScopedLogCapture log;
  server.replacement = "not json";
  client.SendMsg(1, "{}");
  ASSERT_TRUE(Until([&] { return log.Contains("not a packet record"); })) << log.Joined();
  // With the replacement gone the server echoes again, so packet 2 arriving alone shows that the
  // bad reply was dropped and the client still works.
  server.replacement.clear();
  client.SendMsg(2, "{}");
  ASSERT_TRUE(Until([this] { return received.size() == 1; }));
  EXPECT_EQ(received[0].MsgId, 2);
}

// Uses no fixture, since its SetUp would connect.
TEST(UdpClientStandaloneTest, SendingBeforeConnectDoesNothing) {
  UDPClient client;
  client.SendMsg(1, "{}");
  client.Poll();
  EXPECT_FALSE(client.IsOpen());
  EXPECT_FALSE(client.Connect("example", 1));
}

}  // namespace
}  // namespace ClientFramework
