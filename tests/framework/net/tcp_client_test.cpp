/*
 * Runs a TCPClient against a packet server on loopback and checks framing, connection state and
 * events from both ends. A test starts an action, then steps the server and polls the client in
 * turn until a condition holds. The client's callbacks feed two counters and a packet list, whose
 * totals run on through a whole test, so a second push or connection adds to them.
 */
#include "framework/net/tcp_client.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "tests/framework/net/packet_server.h"

namespace ClientFramework {
namespace {

using Testing::Frame;
using Testing::PollUntil;
using Testing::TcpPacketServer;

// Gives the JSON text of a packet without its length prefix, which Frame adds. The leading 0 has
// to match what SendMsg writes, since tests compare the server's bytes with this text exactly.
std::string Json(int msgId, const std::string& data) { return Platform::Json::Write(PacketBase{0, msgId, data}); }

class TcpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    client.OnConnectEvent = [this] { ++connects; };
    client.OnCloseEvent = [this] { ++closes; };
    client.OnMsgEvent = [this](const PacketBase& packet) { received.push_back(packet); };
  }

  void Step() {
    server.Step();
    client.Poll();
  }
  bool Until(const std::function<bool()>& done) { return PollUntil(done, [this] { Step(); }); }

  void ConnectToServer() {
    ASSERT_TRUE(client.Connect("127.0.0.1", server.port()));
    ASSERT_TRUE(Until([this] { return client.IsConnected() && server.HasClient(); }));
  }
  // Pushes bytes and steps until the client has read all of them.
  void PushAndRead(const std::string& bytes, int heldAfter, std::size_t packetsAfter) {
    server.Push(bytes);
    // heldAfter is the unfinished frame's bytes still in the client; packetsAfter is the test's
    // running total, not this push's share.
    ASSERT_TRUE(Until([&] { return client.BytesHeld() == heldAfter && received.size() == packetsAfter; }))
        << "held " << client.BytesHeld() << ", packets " << received.size();
  }

  TcpPacketServer server;
  TCPClient client;
  int connects = 0;
  int closes = 0;
  std::vector<PacketBase> received;
};

TEST_F(TcpClientTest, ConnectsAndEchoesPacketsBothWays) {
  server.echo = true;
  EXPECT_EQ(client.State(), SocketState::Disconnect);
  ConnectToServer();
  EXPECT_EQ(connects, 1);
  client.SendMsg(4, R"({"seat":1})");
  client.SendMsg(5, "[]");
  ASSERT_TRUE(Until([this] { return received.size() == 2; }));
  EXPECT_EQ(server.Received(), Frame(Json(4, R"({"seat":1})")) + Frame(Json(5, "[]")));
  EXPECT_EQ(received[0].MsgId, 4);
  EXPECT_EQ(received[0].Data, R"({"seat":1})");
  EXPECT_EQ(received[1].MsgId, 5);
  EXPECT_EQ(closes, 0);
}

TEST_F(TcpClientTest, SendBeforeTheConnectCompletesSendsNothing) {
  ASSERT_TRUE(client.Connect("127.0.0.1", server.port()));
  EXPECT_EQ(client.State(), SocketState::Connecting);
  client.SendMsg(1, "\"early\"");
  ASSERT_TRUE(Until([this] { return client.IsConnected() && server.HasClient(); }));
  client.SendMsg(2, "\"late\"");
  const std::string late = Frame(Json(2, "\"late\""));
  // Waiting for at least this size, not equality, lets the wait end even if the early packet went
  // out too; the comparison below then fails and shows the bytes.
  ASSERT_TRUE(Until([&] { return server.Received().size() >= late.size(); }));
  EXPECT_EQ(server.Received(), late);
}

TEST_F(TcpClientTest, PacketsAreDeliveredWholeAndInOrderHoweverTheStreamIsCut) {
  ConnectToServer();
  const std::string one = Frame(Json(1, R"({"x":1})"));
  const std::string two = Frame(Json(2, R"({"x":2})"));
  // Two in one read.
  PushAndRead(one + two, 0, 2);
  // Split over two reads: nothing after the first, one packet after the second.
  PushAndRead(one.substr(0, 7), 7, 2);
  PushAndRead(one.substr(7), 0, 3);
  // One byte at a time: the packet comes with its last byte, not before.
  for (std::size_t i = 0; i + 1 < two.size(); ++i) PushAndRead(two.substr(i, 1), static_cast<int>(i + 1), 3);
  PushAndRead(two.substr(two.size() - 1), 0, 4);
  std::vector<int> kinds;
  for (const PacketBase& packet : received) kinds.push_back(packet.MsgId);
  EXPECT_EQ(kinds, (std::vector<int>{1, 2, 1, 2}));
  EXPECT_TRUE(client.IsConnected());
}

TEST_F(TcpClientTest, MalformedJsonIsDroppedAndTheConnectionKept) {
  ConnectToServer();
  Platform::ScopedLogCapture log;
  // Only the JSON of the first frame is cut short. Its length is right, so the client can still
  // find where packet 3 begins.
  PushAndRead(Frame("{\"MsgId\": 1,") + Frame(Json(3, "{}")), 0, 1);
  EXPECT_EQ(received[0].MsgId, 3);
  EXPECT_TRUE(client.IsConnected());
  EXPECT_TRUE(log.Contains("not a packet record")) << log.Joined();
}

TEST_F(TcpClientTest, AnUnreadableLengthClosesTheConnectionWithALogLine) {
  // A wrong length, negative or as large as the whole buffer, leaves no way to find the next
  // frame, so here the connection ends. The second round also shows that a closed client can
  // connect again.
  for (const std::int32_t length : {-1, NetEncode::LENGTH}) {
    ConnectToServer();
    const int closesBefore = closes;
    Platform::ScopedLogCapture log;
    // A good packet before the bad length is still delivered.
    server.Push(Frame(Json(1, "{}")) + Frame("{", length));
    ASSERT_TRUE(Until([this] { return client.State() == SocketState::Disconnect; })) << length;
    EXPECT_EQ(closes, closesBefore + 1);
    EXPECT_EQ(received.size(), 1u);
    received.clear();
    EXPECT_TRUE(log.Contains("packet length " + std::to_string(length))) << log.Joined();
    // The server sees the connection end.
    ASSERT_TRUE(PollUntil([this] { return server.ClientEnded(); }, [this] { server.Step(); }));
    server.CloseClient();
  }
}

TEST_F(TcpClientTest, APeerThatHangsUpClosesTheClientOnce) {
  ConnectToServer();
  server.Push(Frame(Json(8, "{}")));
  server.CloseClient();
  ASSERT_TRUE(Until([this] { return client.State() == SocketState::Disconnect; }));
  EXPECT_EQ(received.size(), 1u) << "bytes sent before the hang-up still arrive";
  EXPECT_EQ(closes, 1);
  client.CloseSocket();
  client.SendMsg(1, "{}");
  EXPECT_EQ(closes, 1);
}

TEST_F(TcpClientTest, WhatThePeerCouldNeverReadOrTakeIsNotSent) {
  ConnectToServer();
  Platform::ScopedLogCapture log;
  // Each 'x' adds one byte to the JSON, so the text comes to LENGTH - Length_HEAD + 1 and, with
  // the prefix, LENGTH + 1.
  const std::string empty = Platform::Json::Write(PacketBase{0, 1, ""});
  // One byte more than the peer's buffer holds with its length prefix.
  client.SendMsg(1, std::string(NetEncode::LENGTH - NetEncode::Length_HEAD - empty.size() + 1, 'x'));
  EXPECT_TRUE(log.Contains("larger than the peer can read")) << log.Joined();
  // A peer that reads nothing: the queue fills, then packets are dropped.
  const std::string large(NetEncode::LENGTH / 2, 'y');
  const std::size_t frameSize = NetEncode::TCPEncode(PacketBase{0, 2, large}).size();
  std::size_t accepted = 0;
  // No step runs in this loop, so the server takes nothing in. The break comes before the
  // increment, which keeps the dropped packet out of accepted; 64 merely bounds the loop.
  for (; accepted < 64; ++accepted) {
    client.SendMsg(2, large);
    if (log.Contains("is full")) break;
  }
  EXPECT_TRUE(log.Contains("is full; packet 2 dropped")) << log.Joined();
  EXPECT_TRUE(client.IsConnected());
  // Once the peer reads again, exactly the packets queued arrive, whole.
  ASSERT_TRUE(Until([&] { return server.Received().size() >= accepted * frameSize; }));
  EXPECT_EQ(server.Received().size(), accepted * frameSize);
}

TEST_F(TcpClientTest, ARefusedConnectEndsTheAttempt) {
  int freePort = 0;
  {
    // Holds a port just long enough to learn its number; once the server is destroyed nothing
    // listens there.
    TcpPacketServer gone;
    freePort = gone.port();
  }
  Platform::ScopedLogCapture log;
  ASSERT_TRUE(client.Connect("127.0.0.1", freePort));
  ASSERT_TRUE(PollUntil([this] { return client.State() == SocketState::Disconnect; }, [this] { client.Poll(); }));
  EXPECT_EQ(connects, 0);
  // A failed attempt is reported by the close event although no connect event came before it.
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(log.Contains("refused")) << log.Joined();
}

TEST_F(TcpClientTest, AnAddressThatIsNotIpv4IsRefusedAtOnce) {
  // A host name, nothing, an address with a port, IPv6 and an octet above 255: each fails inside
  // Connect, with no Poll needed.
  for (const char* address : {"localhost", "", "127.0.0.1:80", "::1", "256.1.1.1"}) {
    const Platform::Status started = client.Connect(address, 6666);
    EXPECT_FALSE(started) << address;
    EXPECT_EQ(client.State(), SocketState::Disconnect);
  }
  EXPECT_FALSE(client.Connect("127.0.0.1", 0));
  EXPECT_FALSE(client.Connect("127.0.0.1", 65536));
}

}  // namespace
}  // namespace ClientFramework
