// What every request meets before its endpoint: the encrypted mode with its
// single answer to anything undecryptable, plain JSON checks, the body cap,
// and no HTTP 400 ever.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/core/crypto/aes_cbc.h"
#include "platform/core/crypto/base64.h"
#include "protocol/messages/account_records.h"
#include "tests/server/game_server_harness.h"

namespace Server::Testing {
namespace {

using GameMessage::TextOf;

TEST(MessageGateTest, TheEncryptedModeRoundTripsEveryEndpoint) {
  RunningGameServer server;
  GameClient client(server.road(), /*encrypted=*/true);
  ASSERT_EQ(client.LoginDevice().code(), 0);
  // The answer itself is ciphertext.
  Answer raw = client.PostWire("/account/login",
                               Protocol::AESHelper::Encrypt(client.BodyText(GameMessage::MSGLoginBody{})).value(),
                               /*encrypted=*/true);
  EXPECT_EQ(raw.code(), 0);
  EXPECT_EQ(raw.wire.find("accessToken"), std::string::npos);
  EXPECT_TRUE(Platform::Base64::Decode(raw.wire));
  EXPECT_EQ(client.Report("GiftAd", "", 10).code(), 0);
  EXPECT_EQ(client.Send("/game/gamedata").code(), 0);
  // Plain and encrypted clients share one account store.
  GameClient plain(server.road());
  plain.common = client.common;
  EXPECT_EQ(plain.Send("/account/balance").code(), 0);
}

TEST(MessageGateTest, EveryUndecryptableBodyGetsOneAndTheSameAnswer) {
  RunningGameServer server;
  GameClient client(server.road(), /*encrypted=*/true);
  const std::string body = R"({"commonParam":{"uid":0},"deviceId":"d1"})";
  const std::string good = Protocol::AESHelper::Encrypt(body).value();
  auto flipLast = [](std::string text) {
    auto bytes = Platform::Base64::Decode(text).value();
    bytes.back() ^= 0x01;  // breaks the padding
    return Platform::Base64::Encode(bytes);
  };
  auto flipFirst = [](std::string text) {
    auto bytes = Platform::Base64::Decode(text).value();
    bytes.front() ^= 0x80;  // the padding holds; the text is garbage
    return Platform::Base64::Encode(bytes);
  };
  const std::string refused[] = {
      "not base64 at all!",                                            // bad Base64
      good.substr(0, good.size() - 4),                                 // truncated by a block
      flipLast(good),                                                  // bad padding
      flipFirst(good),                                                 // decrypts to garbage
      Protocol::AESHelper::Encrypt(body, "anotherKey000001").value(),  // the wrong key
      Protocol::AESHelper::Encrypt("[1, 2, 3]").value(),               // decrypts, but no object
      Protocol::AESHelper::Encrypt("{\"commonParam\": ").value(),      // decrypts, but no JSON
      "",                                                              // nothing at all
  };
  std::string first;
  for (const std::string& wire : refused) {
    Answer answer = client.PostWire("/account/login", wire, /*encrypted=*/true);
    EXPECT_EQ(answer.status, 200) << wire;
    EXPECT_EQ(answer.code(), 4000) << wire;
    if (first.empty()) first = answer.wire;
    EXPECT_EQ(answer.wire, first) << wire;
  }
  EXPECT_EQ(client.PostWire("/account/login", good, true).code(), 0);
}

TEST(MessageGateTest, PlainBodiesThatAreNotJsonObjectsAreRefusedWith4000) {
  RunningGameServer server;
  GameClient client(server.road());
  for (const char* body : {"", "not json", "[]", "{\"commonParam\": 5}", "{\"a\":1"}) {
    Answer answer = client.PostWire("/account/login", body, /*encrypted=*/false);
    EXPECT_EQ(answer.status, 200) << body;
    EXPECT_EQ(answer.code(), 4000) << body;
    EXPECT_FALSE(TextOf(answer.envelope.message).empty()) << body;
  }
}

// An answer read off a raw connection.
struct RawAnswer {
  std::string statusLine;
  std::string body;
};

// Sends bytes on a fresh connection and reads one answer: its status line,
// and its body by its Content-Length. The sending side stays open (httplib
// writes nothing to a peer that has closed its side), and a body the request
// announces need not follow: the answers here come on the headers alone.
RawAnswer Exchange(int port, const std::string& request) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::string bytes;
  RawAnswer answer;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
      ::send(fd, request.data(), request.size(), 0) == static_cast<ssize_t>(request.size())) {
    char buffer[4096];
    std::size_t wanted = std::string::npos;
    for (;;) {
      const auto headersEnd = bytes.find("\r\n\r\n");
      if (headersEnd != std::string::npos && wanted == std::string::npos) {
        const auto length = bytes.find("Content-Length: ");
        wanted = headersEnd + 4 + (length < headersEnd ? std::stoul(bytes.substr(length + 16)) : 0);
      }
      if (bytes.size() >= wanted) break;
      const ssize_t got = ::recv(fd, buffer, sizeof(buffer), 0);
      if (got <= 0) break;
      bytes.append(buffer, static_cast<std::size_t>(got));
    }
    const auto headersEnd = bytes.find("\r\n\r\n");
    answer.statusLine = bytes.substr(0, bytes.find("\r\n"));
    if (headersEnd != std::string::npos) answer.body = bytes.substr(headersEnd + 4);
  }
  ::close(fd);
  return answer;
}

std::string PostHead(const std::string& query, const std::string& extraHeaders) {
  return "POST /game/setudata?" + query + " HTTP/1.1\r\nHost: x\r\n" + extraHeaders + "\r\n";
}

TEST(MessageGateTest, ABodyOverOneMebibyteIsRefusedWith413AndTheEnvelopeBeforeItIsRead) {
  RunningGameServer server;
  const std::string tooLong = "Content-Length: " + std::to_string(GameServer::kMostBodyBytes + 1) + "\r\n";
  struct Case {
    std::string request;
    bool encrypted;
  };
  const Case cases[] = {
      {PostHead("encrypted=false", tooLong), false},
      {PostHead("encrypted=true", tooLong), true},
      // A client that asks first is refused instead of being told to go on.
      {PostHead("encrypted=false", tooLong + "Expect: 100-continue\r\n"), false},
      // A chunked body states no length at all.
      {PostHead("encrypted=false", "Transfer-Encoding: chunked\r\n"), false},
  };
  for (const Case& c : cases) {
    const RawAnswer answer = Exchange(server.listener.Port(), c.request);
    EXPECT_EQ(answer.statusLine, "HTTP/1.1 413 Payload Too Large") << c.request;
    const std::string text =
        c.encrypted ? Platform::AesCbc::DecryptFromBase64(answer.body, kKey, kIv).value_or("") : answer.body;
    auto envelope = Platform::Json::Read<GameMessage::MSGBaseResponse>(text);
    ASSERT_TRUE(envelope) << c.request << text;
    EXPECT_EQ(envelope->code, 4000);
    EXPECT_FALSE(TextOf(envelope->message).empty());
  }
  // The client's own road sees the refusal as a transport failure.
  GameClient client(server.road());
  const Answer refused = client.PostText("/game/setudata", std::string(GameServer::kMostBodyBytes + 1, ' '));
  EXPECT_EQ(refused.state.state, static_cast<std::int32_t>(Protocol::EMessageState::Failed));
  EXPECT_EQ(refused.message().rfind("413", 0), 0u) << refused.message();
  // A body of exactly the limit is read (and refused by the endpoint only).
  EXPECT_EQ(client.PostWire("/game/setudata", std::string(GameServer::kMostBodyBytes, ' '), false).code(), 4000);
  EXPECT_EQ(client.LoginDevice().code(), 0);
}

TEST(MessageGateTest, ARequestHttpCannotReadIsNeverAnswered400) {
  RunningGameServer server;
  // A request line httplib cannot parse would be its "400 Bad Request".
  EXPECT_EQ(Exchange(server.listener.Port(), "POST\r\n\r\n").statusLine, "HTTP/1.1 422 Unprocessable Entity");
}

}  // namespace
}  // namespace Server::Testing
