#pragma once
// A game server on 127.0.0.1 (a free port, its own thread) that answers as
// each test scripts it, and the client side: the frame loop on the virtual
// clock, the HTTP client polled by it, the runner and the posting layer.
// Frames are stepped until the test's condition holds, with a real-time
// deadline because real I/O is involved.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/crypto/aes_cbc.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/split_mix64.h"
#include "protocol/endpoints/fennic_url.h"
#include "protocol/transport/aes_helper.h"
#include "protocol/transport/https_manager.h"
#include "protocol/transport/message_poster.h"
#include "tests/platform/core/net/loopback_server.h"
#include "tests/protocol/recording_actions.h"
#include "tests/protocol/test_settings.h"

namespace ProtocolTesting {

inline constexpr std::uint64_t kBackoffSeed = 7;

// The text as the server encrypts it, with the shared key and vector.
inline std::string Encrypted(const std::string& text) {
  return Platform::AesCbc::EncryptToBase64(text, kKey, kIv).value();
}

// What the server saw of one request.
struct SeenRequest {
  std::string path;
  std::string encrypted;  // the "encrypted" query parameter
  std::string contentType;
  std::string body;
  std::vector<std::pair<std::string, std::string>> formFields;
};

// One log line with the frame time it was written at.
struct TimedLine {
  Platform::LogLevel level;
  std::string text;
  Platform::Micros at;
  std::int64_t frame;
};

using Handler = std::function<void(int attempt, const httplib::Request&, httplib::Response&)>;

class TransportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    client.PollEachFrame(engine);
    poster.SetBackoffRandom(Platform::SplitMix64(kBackoffSeed));
    server.server().Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
      Serve(request, response);
    });
    // One request per connection: a connection the client keeps open would
    // hold the server's stop for its keep-alive time.
    server.server().set_keep_alive_max_count(1);
    ASSERT_TRUE(server.Start());
    UseSettings(ClientFramework::EUrlMode::Local, ServerAt(server.Url("/")));
    _previousLevel = Platform::Log::Level();
    Platform::Log::SetLevel(Platform::LogLevel::Debug);
    _previousSink = Platform::Log::SetSink([this](const Platform::LogRecord& record) {
      lines.push_back({record.level, record.text, Platform::Time::UnscaledNowMicros(), Platform::Time::frameCount()});
    });
  }

  void TearDown() override {
    server.Stop();
    Platform::Log::SetSink(std::move(_previousSink));
    Platform::Log::SetLevel(_previousLevel);
    Platform::Log::SetSwitch("DEBUG_HTTP", false);
    ClearSettings();
  }

  // Scripts the server: `handler` answers attempt 0, 1, ... of any request.
  void Answer(Handler handler) {
    std::lock_guard<std::mutex> lock(_mutex);
    _handler = std::move(handler);
  }
  // Always the same answer.
  void AnswerWith(int status, std::string body) {
    Answer([status, body](int, const httplib::Request&, httplib::Response& response) {
      response.status = status;
      response.set_content(body, "application/json");
    });
  }

  std::vector<SeenRequest> Seen() {
    std::lock_guard<std::mutex> lock(_mutex);
    return _seen;
  }

  // Steps frames until `done` holds; false when the deadline passes first.
  bool StepUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      engine.Step();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  }

  // Posts and steps until the envelope callback ran; the outcomes it got.
  struct Outcome {
    std::vector<Protocol::MsgState> states;
    GameMessage::MSGBaseResponse envelope;
    std::vector<std::string> sourceTexts;
  };
  Outcome PostAndWait(const std::string& url, const std::string& body, Protocol::RetryState retry, bool isEncry,
                      const std::string& operation = "Test") {
    Outcome outcome;
    poster.HttpsPost(
        operation, url, body, retry, false,
        [&outcome](const Protocol::MsgState& state, const GameMessage::MSGBaseResponse& envelope) {
          outcome.states.push_back(state);
          outcome.envelope = envelope;
        },
        [&outcome](const Protocol::MsgState&, const std::string& text) { outcome.sourceTexts.push_back(text); },
        isEncry);
    EXPECT_TRUE(StepUntil([&outcome] { return !outcome.states.empty(); })) << "no answer in time";
    // A few more frames: a second report would show up here.
    engine.RunFrames(3);
    return outcome;
  }

  std::string Url(const std::string& path) { return server.Url(path); }

  bool Logged(const std::string& fragment) const {
    for (const TimedLine& line : lines) {
      if (line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
  }

  Platform::Testing::LoopbackServer server;
  Platform::Engine engine;
  Platform::HttpClient client;
  Protocol::HttpsManager runner{client};
  RecordingActions actions;
  Protocol::MessagePoster poster{actions};
  std::vector<TimedLine> lines;

 private:
  void Serve(const httplib::Request& request, httplib::Response& response) {
    Handler handler;
    int attempt = 0;
    {
      std::lock_guard<std::mutex> lock(_mutex);
      SeenRequest seen{request.path, request.get_param_value("encrypted"), request.get_header_value("Content-Type"),
                       request.body, {}};
      for (const auto& [name, file] : request.files) seen.formFields.emplace_back(name, file.content);
      attempt = static_cast<int>(_seen.size());
      _seen.push_back(std::move(seen));
      handler = _handler;
    }
    if (handler) {
      handler(attempt, request, response);
    } else {
      response.status = 404;
    }
  }

  std::mutex _mutex;
  Handler _handler;
  std::vector<SeenRequest> _seen;
  Platform::LogLevel _previousLevel = Platform::LogLevel::Info;
  Platform::Log::Sink _previousSink;
};

}  // namespace ProtocolTesting
