#pragma once
// A game server on a free loopback port with a temporary data folder, a
// clock the test moves, a cheap password hash and the shipped game list;
// and the client's road to it: the frame loop on the virtual clock, the
// HTTP client it polls, the runner and the posting layer of the protocol
// library, with the settings' game server pointed at the port. Requests go
// out as the client sends them (records of the protocol library, plain or
// encrypted); raw bytes go out on cpp-httplib's client where a test needs
// to send what the client never would.

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/crypto/aes_cbc.h"
#include "platform/core/engine.h"
#include "platform/core/json/json_record.h"
#include "platform/core/net/http_client.h"
#include "protocol/messages/account_records.h"
#include "protocol/messages/request_bodies.h"
#include "protocol/messages/response_envelopes.h"
#include "protocol/transport/aes_helper.h"
#include "protocol/transport/https_manager.h"
#include "protocol/transport/message_poster.h"
#include "server/game/game_server.h"
#include "server/http/http_listener.h"
#include "tests/protocol/recording_actions.h"
#include "tests/protocol/test_settings.h"
#include "tests/support/temp_folder.h"

namespace Server::Testing {

inline constexpr const char* kKey = "fennicDevKey0001";
inline constexpr const char* kIv = "fennicDevIv00001";
// 2024-03-05 10:00:00 UTC.
inline constexpr std::int64_t kStartMillis = 1709632800000;
// The development upload account every client ships.
inline constexpr const char* kUploadName = "fennic-dev";
inline constexpr const char* kUploadToken = "fennicDevUpload1";

inline std::filesystem::path SourceFile(const std::string& relative) {
  return std::filesystem::path(FENNIC_TEST_SOURCE_DIR) / relative;
}

// Settings for tests: the development key, a fast hash, the shipped games,
// and rate limits no test meets unless it sets its own.
inline GameSettings TestSettings() {
  GameSettings settings;
  settings.PublicKey = kKey;
  settings.Iv = kIv;
  settings.PasswordHashIterations = 1000;
  settings.rateLimits = {{100000, 60}, {100000, 60}, {100000, 60}};
  settings.GamesFile = SourceFile("content/server/games.json").string();
  settings.Uploads.UserName = kUploadName;
  settings.Uploads.UserToken = kUploadToken;
  return settings;
}

// One answer as the client sees it.
struct Answer {
  int status = 200;  // HTTP status; only raw posts look at it
  std::string wire;  // the body as it came; only raw posts keep it
  Protocol::MsgState state{static_cast<std::int32_t>(Protocol::EMessageState::Failed), Protocol::kNoAnswerCode};
  GameMessage::MSGBaseResponse envelope;
  // What the posting layer asked of the client instead of calling back: its
  // handling of an expired token, a blocked user or a blocked region.
  std::vector<std::string> clientActions;

  // The result code; for the codes the posting layer handles client-wide,
  // read from its reaction.
  std::int32_t code() const {
    if (!clientActions.empty()) return ReactionCode();
    return state.code;
  }
  std::string message() const { return std::string(GameMessage::TextOf(envelope.message)); }

  template <class Data>
  Data Read() const {
    auto data = Platform::Json::Read<Data>(envelope.data.text);
    EXPECT_TRUE(data) << data.error() << " in " << envelope.data.text;
    return data ? std::move(data).value() : Data{};
  }

 private:
  bool Did(const std::string& action) const {
    for (const auto& call : clientActions) {
      if (call == action) return true;
    }
    return false;
  }
  std::int32_t ReactionCode() const {
    if (Did("DeleteFennicBaseUserData")) return 5001;  // account forgotten, message, quit
    if (Did("OutGame")) return 5012;                   // message, contact us, quit
    return 5023;                                       // message, quit
  }
};

// The client side, one per test at a time: the frame loop, the endpoint
// table and the cipher are the process's own.
class ClientRoad {
 public:
  explicit ClientRoad(int port) : _port(port) {
    ClientFramework::Secrets secrets;
    secrets.PublicKey = kKey;
    secrets.Iv = kIv;
    ProtocolTesting::UseSettings(ClientFramework::EUrlMode::Local, ProtocolTesting::ServerAt(Base() + "/"), secrets);
    http.PollEachFrame(engine);
  }
  ~ClientRoad() { ProtocolTesting::ClearSettings(); }
  ClientRoad(const ClientRoad&) = delete;
  ClientRoad& operator=(const ClientRoad&) = delete;

  int port() const { return _port; }
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(_port); }

  // Posts each body to its path at once, all in flight together, and steps
  // frames until every one is answered.
  std::vector<Answer> PostAll(const std::vector<std::pair<std::string, std::string>>& requests, bool encrypted) {
    return PostAllTo(std::vector<std::string>(requests.size(), Base()), requests, encrypted);
  }
  // The same with each request sent to its own server ("http://HOST:PORT").
  std::vector<Answer> PostAllTo(const std::vector<std::string>& bases,
                                const std::vector<std::pair<std::string, std::string>>& requests, bool encrypted) {
    std::vector<Answer> answers(requests.size());
    std::size_t answered = 0;
    const std::size_t actionsBefore = actions.calls.size();
    for (std::size_t i = 0; i < requests.size(); ++i) {
      poster.HttpsPost(
          "Test", bases[i] + requests[i].first, requests[i].second, Protocol::RetryState::Break, false,
          [&answers, &answered, i](const Protocol::MsgState& state, const GameMessage::MSGBaseResponse& envelope) {
            answers[i].state = state;
            answers[i].envelope = envelope;
            ++answered;
          },
          {}, encrypted);
    }
    // A request the posting layer handled client-wide calls nobody back; its
    // reaction shows in the recorded actions instead.
    const auto reacted = [&] { return requests.size() == 1 && actions.calls.size() > actionsBefore; };
    EXPECT_TRUE(StepUntil([&] { return answered == requests.size() || reacted(); })) << "no answer in time";
    if (answered < requests.size() && reacted()) {
      Answer& answer = answers.front();
      answer.clientActions.assign(actions.calls.begin() + static_cast<std::ptrdiff_t>(actionsBefore),
                                  actions.calls.end());
      for (const auto& call : answer.clientActions) {
        if (call.rfind("ShowTipMsg:", 0) == 0) answer.envelope.message = call.substr(11);
      }
    }
    return answers;
  }
  Answer Post(const std::string& path, const std::string& json, bool encrypted) {
    return PostAll({{path, json}}, encrypted).front();
  }
  // Posts a multipart form as the client's upload does (never encrypted).
  Answer PostForm(const std::string& path, std::vector<Platform::HttpFormPart> form) {
    Answer answer;
    bool answered = false;
    poster.HttpsPost("Test", Base() + path, std::move(form), Protocol::RetryState::Break,
                     [&](const Protocol::MsgState& state, const GameMessage::MSGBaseResponse& envelope) {
                       answer.state = state;
                       answer.envelope = envelope;
                       answered = true;
                     });
    EXPECT_TRUE(StepUntil([&] { return answered; })) << "no answer in time";
    return answer;
  }

  // Posts bytes as they are, under the given mode, and reads the answer.
  Answer PostWire(const std::string& path, const std::string& body, bool encrypted) {
    httplib::Client raw("127.0.0.1", _port);
    raw.set_tcp_nodelay(true);
    Answer answer;
    auto result =
        raw.Post((path + (encrypted ? "?encrypted=true" : "?encrypted=false")).c_str(), body, "application/json");
    if (!result) {
      ADD_FAILURE() << "no answer from " << path;
      return answer;
    }
    answer.status = result->status;
    answer.wire = result->body;
    std::string text = result->body;
    if (encrypted) text = Protocol::AESHelper::Decrypt(text).value_or("");
    auto envelope = Platform::Json::Read<GameMessage::MSGBaseResponse>(text);
    EXPECT_TRUE(envelope) << path << ": " << envelope.error() << " in " << text;
    if (envelope) answer.envelope = std::move(envelope).value();
    answer.state.code = answer.envelope.code;
    return answer;
  }

  bool StepUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      engine.Step();
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return true;
  }

  Platform::Engine engine;
  Platform::HttpClient http;
  Protocol::HttpsManager runner{http};
  ProtocolTesting::RecordingActions actions;
  Protocol::MessagePoster poster{actions};

 private:
  int _port;
};

class RunningGameServer {
 public:
  explicit RunningGameServer(GameSettings settings = TestSettings(), std::filesystem::path dataDir = {},
                             std::unique_ptr<SeedCheck> seedCheck = nullptr)
      : clock(kStartMillis) {
    GameServer::Options options;
    options.seedCheck = std::move(seedCheck);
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
    _road = std::make_unique<ClientRoad>(listener.Port());
  }
  ~RunningGameServer() {
    // The client goes first, so no request of its own is in flight while
    // the listener stops.
    _road.reset();
    listener.Stop();
  }

  ClientRoad& road() { return *_road; }

  TestSupport::TempFolder folder;
  ManualServerClock clock;
  HttpListener listener;
  std::unique_ptr<GameServer> game;

 private:
  std::unique_ptr<ClientRoad> _road;
};

// One player's session: the common parameters, with the uid and token of
// its last sign-in.
class GameClient {
 public:
  explicit GameClient(ClientRoad& road, bool encrypted = false) : _road(road), _encrypted(encrypted) {
    common.deviceId = "device-" + std::to_string(road.port());
    common.country = "GB";
    common.appId = "ostrel";
    common.platform = "android";
  }

  Answer PostText(const std::string& path, const std::string& json) { return _road.Post(path, json, _encrypted); }
  Answer PostWire(const std::string& path, const std::string& body, bool encrypted) {
    return _road.PostWire(path, body, encrypted);
  }
  // Uploads a picture under this session's account, as the client does.
  Answer Upload(const std::string& png, int width, int height, const std::string& path = "/file/upload") {
    return _road.PostForm(path, {{"uid", std::to_string(common.uid), "", ""},
                                           {"userName", kUploadName, "", ""},
                                           {"userToken", kUploadToken, "", ""},
                                           {"accessToken", std::string(GameMessage::TextOf(common.accessToken)), "", ""},
                                           {"file", png, "picture.png", "image/png"},
                                           {"width", std::to_string(width), "", ""},
                                           {"height", std::to_string(height), "", ""}});
  }

  // Posts a body record carrying this session's common parameters.
  template <class Body>
  std::string BodyText(Body body) const {
    body.commonParam = common;
    return Platform::Json::Write(body);
  }
  template <class Body>
  Answer Send(const std::string& path, Body body) {
    return PostText(path, BodyText(std::move(body)));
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
    return SignIn("/account/login", EmailBody(email, password));
  }
  Answer Register(const std::string& email, const std::string& password) {
    return SignIn("/account/register", EmailBody(email, password));
  }
  static GameMessage::MSGRewardReportBody ReportBody(const std::string& type, const std::string& orderId,
                                                     std::int32_t diamonds) {
    GameMessage::MSGRewardReportBody body;
    body.type = type;
    body.name = "";
    body.orderId = orderId;
    if (diamonds != 0) body.rewards.push_back({std::string("diamond"), diamonds});
    return body;
  }
  Answer Report(const std::string& type, const std::string& orderId, std::int32_t diamonds) {
    return Send("/balance/report", ReportBody(type, orderId, diamonds));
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
  GameMessage::MSGLoginBody EmailBody(const std::string& email, const std::string& password) const {
    GameMessage::MSGLoginBody body;
    body.deviceId = common.deviceId;
    body.email = email;
    body.pwd = password;
    return body;
  }

  ClientRoad& _road;
  bool _encrypted;
};

}  // namespace Server::Testing
