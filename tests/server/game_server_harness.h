#pragma once
// A game server on a free loopback port with a temporary data folder, a
// clock the test moves, a cheap password hash and the shipped game list;
// and a client that speaks to it in the records of the protocol library,
// plain or encrypted, keeping the signed-in uid and token.

#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <string>
#include <utility>

#include "platform/core/json/json_record.h"
#include "protocol/messages/account_records.h"
#include "protocol/messages/request_bodies.h"
#include "protocol/messages/response_envelopes.h"
#include "protocol/transport/aes_helper.h"
#include "server/game/game_server.h"
#include "server/http/http_listener.h"
#include "tests/support/temp_folder.h"

namespace Server::Testing {

inline constexpr const char* kKey = "fennicDevKey0001";
inline constexpr const char* kIv = "fennicDevIv00001";
// 2024-03-05 10:00:00 UTC.
inline constexpr std::int64_t kStartMillis = 1709632800000;

inline std::filesystem::path SourceFile(const std::string& relative) {
  const char* root = std::getenv("FENNIC_SOURCE_DIR");
  return std::filesystem::path(root != nullptr ? root : FENNIC_TEST_SOURCE_DIR) / relative;
}

// Settings for tests: the development key, a fast hash, the shipped games.
inline GameSettings TestSettings() {
  GameSettings settings;
  settings.PublicKey = kKey;
  settings.Iv = kIv;
  settings.PasswordHashIterations = 1000;
  settings.GamesFile = SourceFile("content/server/games.json").string();
  return settings;
}

class RunningGameServer {
 public:
  explicit RunningGameServer(GameSettings settings = TestSettings(), std::filesystem::path dataDir = {})
      : clock(kStartMillis) {
    GameServer::Options options;
    options.dataDir = dataDir.empty() ? folder.path() : std::move(dataDir);
    auto catalog = LoadGameCatalog(settings.GamesFile);
    EXPECT_TRUE(catalog) << catalog.error();
    if (catalog) options.catalog = std::move(catalog).value();
    options.settings = std::move(settings);
    options.clock = &clock;
    auto opened = GameServer::Open(std::move(options));
    EXPECT_TRUE(opened) << opened.error();
    if (!opened) return;
    game = std::move(opened).value();
    game->Mount(listener);
    auto port = listener.Bind("127.0.0.1", 0);
    EXPECT_TRUE(port) << port.error();
    listener.Start();
  }
  ~RunningGameServer() { listener.Stop(); }

  int Port() const { return listener.Port(); }

  TestSupport::TempFolder folder;
  ManualServerClock clock;
  HttpListener listener;
  std::unique_ptr<GameServer> game;
};

// One answer as the client sees it.
struct Answer {
  int status = 0;
  std::string wire;  // the body as it came
  GameMessage::MSGBaseResponse envelope;

  std::int32_t code() const { return envelope.code; }
  template <class Data>
  Data Read() const {
    auto data = Platform::Json::Read<Data>(envelope.data.text);
    EXPECT_TRUE(data) << data.error() << " in " << envelope.data.text;
    return data ? std::move(data).value() : Data{};
  }
};

class GameClient {
 public:
  explicit GameClient(int port, bool encrypted = false) : _http("127.0.0.1", port), _encrypted(encrypted) {
    _http.set_keep_alive(true);
    _http.set_tcp_nodelay(true);
    common.deviceId = "device-" + std::to_string(port);
    common.country = "GB";
    common.appId = "ostrel";
    common.platform = "android";
  }

  // Posts `json` to `path` as it stands (encrypting it in the encrypted mode).
  Answer PostText(const std::string& path, const std::string& json) {
    std::string body = json;
    if (_encrypted) body = Protocol::AESHelper::Encrypt(json).value_or("");
    return PostWire(path, body, _encrypted);
  }

  // Posts bytes unchanged, under the given mode.
  Answer PostWire(const std::string& path, const std::string& body, bool encrypted) {
    Answer answer;
    auto result = _http.Post((path + (encrypted ? "?encrypted=true" : "?encrypted=false")).c_str(), body,
                             "application/json");
    if (!result) {
      ADD_FAILURE() << "no answer from " << path;
      return answer;
    }
    answer.status = result->status;
    answer.wire = result->body;
    std::string text = result->body;
    if (encrypted) {
      auto plain = Protocol::AESHelper::Decrypt(text);
      text = plain ? std::move(plain).value() : std::string();
    }
    auto envelope = Platform::Json::Read<GameMessage::MSGBaseResponse>(text);
    EXPECT_TRUE(envelope) << path << ": " << envelope.error() << " in " << text;
    if (envelope) answer.envelope = std::move(envelope).value();
    return answer;
  }

  // Posts a body record carrying this client's common parameters.
  template <class Body>
  Answer Send(const std::string& path, Body body) {
    body.commonParam = common;
    return PostText(path, Platform::Json::Write(body));
  }
  Answer Send(const std::string& path) { return Send(path, GameMessage::MSGCommonBody{}); }

  // Keeps the account of a successful sign-in answer.
  Answer SignIn(const std::string& path, const GameMessage::MSGLoginBody& body) {
    Answer answer = Send(path, body);
    if (answer.code() == 0) {
      const auto user = answer.Read<GameMessage::MSGUserData>();
      common.uid = user.uid;
      common.accessToken = user.accessToken;
    }
    return answer;
  }
  Answer LoginDevice() {
    GameMessage::MSGLoginBody body;
    body.deviceId = common.deviceId;
    return SignIn("/account/login", body);
  }
  Answer LoginEmail(const std::string& email, const std::string& password) {
    GameMessage::MSGLoginBody body;
    body.deviceId = common.deviceId;
    body.email = email;
    body.pwd = password;
    return SignIn("/account/login", body);
  }
  Answer Register(const std::string& email, const std::string& password) {
    GameMessage::MSGLoginBody body;
    body.deviceId = common.deviceId;
    body.email = email;
    body.pwd = password;
    return SignIn("/account/register", body);
  }
  Answer Report(const std::string& type, const std::string& orderId, std::int32_t diamonds) {
    GameMessage::MSGRewardReportBody body;
    body.type = type;
    body.name = "";
    body.orderId = orderId;
    if (diamonds != 0) body.rewards.push_back({std::string("diamond"), diamonds});
    return Send("/balance/report", body);
  }
  // The balance of one unit, read from the server.
  std::int32_t Balance(const std::string& unit) {
    const auto balances = Send("/account/balance").Read<GameMessage::MSGBalanceData>();
    for (const auto& asset : balances.assets) {
      if (GameMessage::TextOf(asset.unit) == unit) return asset.number;
    }
    return 0;
  }

  GameMessage::MSGCommonParam common;

 private:
  httplib::Client _http;
  bool _encrypted;
};

}  // namespace Server::Testing
