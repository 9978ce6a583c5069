/*
 * Tests the framing that carries packet records over a byte stream: a 4-byte little-endian length,
 * then the JSON record. FeedChunks copies bytes into the encoder's free space, reports their count
 * through ReadBuffer and notes which packets each read gave out. With it the tests cut streams at
 * awkward places, send broken bodies and impossible lengths, and fill the buffer to its last byte.
 * Datagram encoding is the same JSON without the prefix.
 */
#include "framework/net/net_encode.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "tests/framework/net/packet_server.h"

namespace ClientFramework {
namespace {

using Testing::Frame;

std::string Json(int msgId, const std::string& data) { return Platform::Json::Write(PacketBase{0, msgId, data}); }

// Feeds the chunks to the encoder as separate reads and notes, after each
// read, the packets it handed out by MsgId.
struct Feed {
  // Holds one entry per read, left empty when that read completed no packet.
  std::vector<std::vector<int>> perRead;
  Platform::Status status = Platform::Status::Ok();
};

Feed FeedChunks(NetEncode& encode, const std::vector<std::string>& chunks) {
  Feed feed;
  for (const std::string& chunk : chunks) {
    std::vector<int> got;
    // ReadBuffer is told only a count, so the bytes must be in place first. A chunk must be no
    // larger than the encoder's free space at that moment.
    std::memcpy(encode.FreeSpace(), chunk.data(), chunk.size());
    feed.status = encode.ReadBuffer(static_cast<int>(chunk.size()), [&got](const PacketBase& p) { got.push_back(p.MsgId); });
    feed.perRead.push_back(got);
    // A refused length ends the feed, but the failing read has already been given its entry.
    if (!feed.status) break;
  }
  return feed;
}

std::vector<std::string> Bytewise(const std::string& bytes) {
  std::vector<std::string> chunks;
  for (char c : bytes) chunks.emplace_back(1, c);
  return chunks;
}

TEST(NetEncodeTest, TcpFrameIsALittleEndianLengthThenTheJson) {
  const std::string framed = NetEncode::TCPEncode(PacketBase{3, 258, R"({"a":"é"})"});
  const std::string json = R"({"Code":3,"MsgId":258,"Data":"{\"a\":\"é\"}"})";
  ASSERT_EQ(framed.size(), 4 + json.size());
  // The length counts bytes, not characters: é takes two in UTF-8, so this JSON is 46 bytes long
  // and the prefix is 0x2E followed by three zeros.
  EXPECT_EQ(static_cast<unsigned char>(framed[0]), json.size() & 0xFF);
  EXPECT_EQ(framed.substr(1, 3), std::string(3, '\0'));
  EXPECT_EQ(framed.substr(4), json);
  EXPECT_EQ(NetEncode::UDPEncode(PacketBase{3, 258, R"({"a":"é"})"}), json);
  auto back = NetEncode::Decode(json);
  ASSERT_TRUE(back) << back.error();
  EXPECT_EQ(back->Code, 3);
  EXPECT_EQ(back->MsgId, 258);
  EXPECT_EQ(back->Data, R"({"a":"é"})");
}

TEST(NetEncodeTest, WholePacketsLeaveAfterTheReadThatCompletesThem) {
  const std::string one = Frame(Json(1, "{}"));
  const std::string two = Frame(Json(2, R"({"n":2})"));
  struct Case {
    const char* name;
    std::vector<std::string> chunks;
    std::vector<std::vector<int>> expected;
  };
  // The prefix is 4 bytes, so a cut at 9 leaves 5 bytes of body in the first read, and a cut at 2
  // leaves half a length, which must not be interpreted yet.
  const Case cases[] = {
      {"two in one read, in order", {one + two}, {{1, 2}}},
      {"split inside the body", {one.substr(0, 9), one.substr(9)}, {{}, {1}}},
      {"split inside the length", {one.substr(0, 2), one.substr(2)}, {{}, {1}}},
      {"one and a half, then the rest", {one + two.substr(0, 5), two.substr(5)}, {{1}, {2}}},
  };
  for (const Case& c : cases) {
    NetEncode encode;
    const Feed feed = FeedChunks(encode, c.chunks);
    EXPECT_TRUE(feed.status) << c.name;
    EXPECT_EQ(feed.perRead, c.expected) << c.name;
    // Each case ends on a packet boundary, so no bytes may be left over, even after a split.
    EXPECT_EQ(encode.startindex, 0) << c.name;
  }
}

TEST(NetEncodeTest, AStreamOneByteAtATimeGivesEachPacketOnItsLastByte) {
  const std::string one = Frame(Json(1, "{}"));
  const std::string two = Frame(Json(2, "[]"));
  NetEncode encode;
  const Feed feed = FeedChunks(encode, Bytewise(one + two));
  ASSERT_TRUE(feed.status);
  // One empty entry per byte; only the last byte of each frame is then given a packet.
  std::vector<std::vector<int>> expected(one.size() + two.size());
  expected[one.size() - 1] = {1};
  expected.back() = {2};
  EXPECT_EQ(feed.perRead, expected);
}

TEST(NetEncodeTest, MalformedJsonIsLoggedAndDroppedAndTheStreamStaysInStep) {
  Platform::ScopedLogCapture log;
  NetEncode encode;
  // The three bad bodies are a cut-off object, a MsgId of the wrong type and an empty body. Their
  // lengths are correct, so each can be skipped whole and packet 5 is still found in the same
  // read.
  const Feed feed = FeedChunks(encode, {Frame("{\"Code\":") + Frame(R"({"MsgId":"seven"})") + Frame("") +
                                        Frame(Json(5, "{}"))});
  ASSERT_TRUE(feed.status);
  EXPECT_EQ(feed.perRead, (std::vector<std::vector<int>>{{5}}));
  EXPECT_TRUE(log.Contains("not a packet record")) << log.Joined();
  EXPECT_EQ(log.Records().size(), 3u) << log.Joined();
}

TEST(NetEncodeTest, ALengthThatCannotFitTheBufferIsRefused) {
  struct Case {
    std::int32_t length;
    bool refused;
  };
  // The prefix shares the buffer with the body, so the largest body is LENGTH minus Length_HEAD;
  // one byte more could never be completed.
  const Case cases[] = {
      {-1, true},
      {INT32_MIN, true},
      {NetEncode::LENGTH - NetEncode::Length_HEAD + 1, true},
      {INT32_MAX, true},
      {NetEncode::LENGTH - NetEncode::Length_HEAD, false},  // the largest that fits: waits for its body
  };
  for (const Case& c : cases) {
    NetEncode encode;
    // Only one byte of body follows the claimed length, so a refusal must come from the length
    // itself, without waiting for more data.
    const Feed feed = FeedChunks(encode, {Frame("{", c.length)});
    EXPECT_EQ(!feed.status, c.refused) << c.length;
    if (c.refused) {
      EXPECT_NE(feed.status.message().find(std::to_string(c.length)), std::string::npos);
    }
  }
}

TEST(NetEncodeTest, APacketFillingTheWholeBufferIsRead) {
  const std::string empty = Json(9, "");
  // The empty record's size is the fixed cost of the JSON. Each x needs no escape and adds exactly
  // one byte, so prefix and body together come to LENGTH.
  const std::string body = Json(9, std::string(NetEncode::LENGTH - NetEncode::Length_HEAD - empty.size(), 'x'));
  const std::string framed = Frame(body);
  ASSERT_EQ(framed.size(), static_cast<std::size_t>(NetEncode::LENGTH));
  NetEncode encode;
  // Two reads, as a socket would deliver it.
  const Feed feed = FeedChunks(encode, {framed.substr(0, 1000), framed.substr(1000)});
  ASSERT_TRUE(feed.status) << feed.status.message();
  EXPECT_EQ(feed.perRead, (std::vector<std::vector<int>>{{}, {9}}));
  EXPECT_EQ(encode.FreeBytes(), static_cast<std::size_t>(NetEncode::LENGTH));
}

}  // namespace
}  // namespace ClientFramework
