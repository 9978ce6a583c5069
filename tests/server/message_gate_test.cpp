// What every request meets before its endpoint: the encrypted mode with its
// single answer to anything undecryptable, plain JSON checks, the body cap,
// and no HTTP 400 ever.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>
#include <netinet/in.h>
#include <arpa/inet.h>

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
  Answer raw = client.PostWire("/account/login", Protocol::AESHelper::Encrypt(client.BodyText(GameMessage::MSGLoginBody{})).value(),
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
      "not base64 at all!",                                                  // bad Base64
      good.substr(0, good.size() - 4),                                       // truncated by a block
      flipLast(good),                                                        // bad padding
      flipFirst(good),                                                       // decrypts to garbage
      Protocol::AESHelper::Encrypt(body, "anotherKey000001").value(),        // the wrong key
      Protocol::AESHelper::Encrypt("[1, 2, 3]").value(),                     // decrypts, but no object
      Protocol::AESHelper::Encrypt("{\"commonParam\": ").value(),            // decrypts, but no JSON
      "",                                                                    // nothing at all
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

TEST(MessageGateTest, ABodyOverOneMebibyteAnswers413WithTheEnvelopeAndTheServerGoesOn) {
  RunningGameServer server;
  const std::string huge(GameServer::kMostBodyBytes + 1, 'x');
  for (bool encrypted : {false, true}) {
    GameClient client(server.road(), encrypted);
    Answer answer = client.PostWire("/game/setudata", huge, encrypted);
    EXPECT_EQ(answer.status, 413);
    EXPECT_EQ(answer.code(), 4000);
    EXPECT_FALSE(TextOf(answer.envelope.message).empty());
  }
  GameClient client(server.road());
  EXPECT_EQ(client.LoginDevice().code(), 0);
}

// Sends raw bytes on a fresh connection and returns the answer's status
// line. The sending side stays open (httplib writes nothing to a peer that
// has closed its side), so only the status line is awaited.
std::string StatusLineFor(int port, const std::string& request) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::string answer;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
      ::send(fd, request.data(), request.size(), 0) == static_cast<ssize_t>(request.size())) {
    char buffer[4096];
    while (answer.find("\r\n") == std::string::npos) {
      const ssize_t got = ::recv(fd, buffer, sizeof(buffer), 0);
      if (got <= 0) break;
      answer.append(buffer, static_cast<std::size_t>(got));
    }
  }
  ::close(fd);
  return answer.substr(0, answer.find("\r\n"));
}

TEST(MessageGateTest, RequestsHttpCannotReadAreNeverAnswered400) {
  RunningGameServer server;
  // A chunked body states no length: refused on its headers, before any of
  // it is sent.
  EXPECT_EQ(StatusLineFor(server.listener.Port(),
                          "POST /account/login?encrypted=false HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n"),
            "HTTP/1.1 413 Payload Too Large");
  // A request line httplib cannot parse would be its "400 Bad Request".
  EXPECT_EQ(StatusLineFor(server.listener.Port(), "POST\r\n\r\n"),
            "HTTP/1.1 422 Unprocessable Entity");
}

}  // namespace
}  // namespace Server::Testing
