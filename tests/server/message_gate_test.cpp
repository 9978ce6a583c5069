// What every request meets before its endpoint: the encrypted mode with its
// single answer to anything undecryptable, plain JSON checks, the body cap,
// and no HTTP 400 ever.

#include <gtest/gtest.h>

#include "platform/core/crypto/aes_cbc.h"
#include "platform/core/crypto/base64.h"
#include "protocol/messages/account_records.h"
#include "tests/server/game_server_harness.h"
#include "tests/server/raw_exchange.h"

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

std::string PostHead(const std::string& path, const std::string& query, const std::string& extraHeaders) {
  return "POST " + path + "?" + query + " HTTP/1.1\r\nHost: x\r\n" + extraHeaders + "\r\n";
}

std::string LengthHeader(std::size_t bytes) { return "Content-Length: " + std::to_string(bytes) + "\r\n"; }

TEST(MessageGateTest, ABodyOverItsEndpointsLimitIsRefusedWith413AndTheEnvelopeBeforeItIsRead) {
  RunningGameServer server;
  struct Case {
    std::string request;
    bool encrypted;
  };
  // Each endpoint's limit, one byte over it; the body never follows.
  const std::pair<std::string, std::size_t> limits[] = {
      {"/account/login", 16 * 1024},
      {"/skillbases/account/login", 16 * 1024},
      {"/event/event_report", 64 * 1024},
      {"/game/setudata", 256 * 1024},
      {"/club/myclub", 16 * 1024},  // an endpoint not built yet
      {"/no/such/endpoint", 16 * 1024},
  };
  std::vector<Case> cases;
  for (const auto& [path, limit] : limits) {
    cases.push_back({PostHead(path, "encrypted=false", LengthHeader(limit + 1)), false});
    cases.push_back({PostHead(path, "encrypted=true", LengthHeader(limit + 1)), true});
  }
  // A client that asks first is refused instead of being told to go on.
  cases.push_back({PostHead("/game/setudata", "encrypted=false", LengthHeader(GameServer::kMostBodyBytes + 1) +
                                                                      "Expect: 100-continue\r\n"),
                   false});
  // A chunked body states no length at all.
  cases.push_back({PostHead("/game/setudata", "encrypted=false", "Transfer-Encoding: chunked\r\n"), false});
  for (const Case& c : cases) {
    const RawAnswer answer = Exchange(server.listener.Port(), c.request);
    EXPECT_EQ(answer.statusLine, "HTTP/1.1 413 Payload Too Large") << c.request;
    const std::string text =
        c.encrypted ? Platform::AesCbc::DecryptFromBase64(answer.body, kKey, kIv).value_or("") : answer.body;
    auto envelope = Platform::Json::Read<GameMessage::MSGBaseResponse>(text);
    ASSERT_TRUE(envelope) << c.request << text;
    EXPECT_EQ(envelope->code, 4003);
    EXPECT_FALSE(TextOf(envelope->message).empty());
  }
  // The client's own road takes the refusal as the answer: it is not resent.
  GameClient client(server.road());
  const Answer refused = client.PostText("/game/setudata", std::string(256 * 1024 + 1, ' '));
  EXPECT_EQ(refused.state.state, static_cast<std::int32_t>(Protocol::EMessageState::Success_CodeError));
  EXPECT_EQ(refused.code(), 4003);
  // A body of exactly the limit is read (and refused by the endpoint only).
  EXPECT_EQ(client.PostWire("/game/setudata", std::string(256 * 1024, ' '), false).code(), 4000);
  EXPECT_EQ(client.PostWire("/account/login", std::string(16 * 1024, ' '), false).code(), 4000);
  EXPECT_EQ(client.LoginDevice().code(), 0);
}

TEST(MessageGateTest, ARequestHttpCannotReadIsNeverAnswered400) {
  RunningGameServer server;
  // A request line httplib cannot parse would be its "400 Bad Request".
  EXPECT_EQ(Exchange(server.listener.Port(), "POST\r\n\r\n").statusLine, "HTTP/1.1 422 Unprocessable Entity");
}

}  // namespace
}  // namespace Server::Testing
