#pragma once
// A scripted game server on loopback for the request manager: it decrypts
// what it receives, notes each request (path, "encrypted" switch, body) and
// answers as the test's mode says: a code-0 envelope with the given data, a
// refusal (4003, "no"), or a transport failure (500).

#include <gtest/gtest.h>
#include <httplib.h>

#include <mutex>
#include <string>
#include <vector>

#include "platform/core/crypto/aes_cbc.h"
#include "tests/platform/core/net/loopback_server.h"
#include "tests/protocol/requests/manager_fixture.h"

namespace RequestsTesting {

inline constexpr const char* kUrlPrefix = "ostrel";

enum class StubMode { Ok, Refused, Failed };

// In a scripted sequence: this answer is a transport failure (500).
inline constexpr const char* kTransportFailure = "<500>";

struct StubRequest {
  std::string path;
  std::string encrypted;
  std::string body;  // decrypted when it came encrypted
  std::vector<std::pair<std::string, std::string>> form;  // the multipart parts by name
};

class StubFixture : public ManagerFixture {
 protected:
  void SetUp() override {
    ManagerFixture::SetUp();
    stub.server().Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
      Serve(request, response);
    });
    stub.server().set_keep_alive_max_count(1);
    ASSERT_TRUE(stub.Start());
    PointAt(stub.Url("/"), ProtocolTesting::kKey, ProtocolTesting::kIv, kUrlPrefix);
  }
  void TearDown() override {
    ManagerFixture::TearDown();
    stub.Stop();
  }

  // The next answers: `mode`, with `data` as the payload of a code-0 answer
  // (a JSON value, or empty for none).
  void Script(StubMode mode, std::string data = R"({"n":7})") {
    std::lock_guard<std::mutex> lock(_mutex);
    _mode = mode;
    _data = std::move(data);
  }
  // Answers each request with the next of `bodies` (plain envelopes, or
  // kTransportFailure); the last one repeats.
  void ScriptSequence(std::vector<std::string> bodies) {
    std::lock_guard<std::mutex> lock(_mutex);
    _sequence = std::move(bodies);
    _sequencePath.clear();
  }
  // The same for the requests whose path ends with `path` only, counted from
  // now; the others are answered as Script says. A request still in flight
  // from earlier steps then cannot take one of the scripted answers.
  void ScriptSequenceFor(std::string path, std::vector<std::string> bodies) {
    std::lock_guard<std::mutex> lock(_mutex);
    _sequence = std::move(bodies);
    _sequencePath = std::move(path);
    _sequenceServed = 0;
  }

  std::vector<StubRequest> Seen() {
    std::lock_guard<std::mutex> lock(_mutex);
    return _seen;
  }
  std::size_t SeenCount() {
    std::lock_guard<std::mutex> lock(_mutex);
    return _seen.size();
  }
  void ClearSeen() {
    std::lock_guard<std::mutex> lock(_mutex);
    _seen.clear();
  }

  Platform::Testing::LoopbackServer stub;

 private:
  void Serve(const httplib::Request& request, httplib::Response& response) {
    std::lock_guard<std::mutex> lock(_mutex);
    const std::string encrypted = request.get_param_value("encrypted");
    std::string body = request.body;
    if (encrypted == "true") {
      body = Platform::AesCbc::DecryptFromBase64(body, ProtocolTesting::kKey, ProtocolTesting::kIv)
                 .value_or("<does not decrypt>");
    }
    const std::size_t index = _seen.size();
    StubRequest seen{request.path, encrypted, body, {}};
    for (const auto& [name, part] : request.files) seen.form.emplace_back(name, part.content);
    _seen.push_back(std::move(seen));
    std::string answer;
    const bool scripted = !_sequence.empty() && (_sequencePath.empty() || request.path.ends_with(_sequencePath));
    if (scripted) {
      const std::size_t next = _sequencePath.empty() ? index : _sequenceServed++;
      answer = _sequence[std::min(next, _sequence.size() - 1)];
      if (answer == kTransportFailure) {
        response.status = 500;
        response.set_content("down", "text/plain");
        return;
      }
    } else if (_mode == StubMode::Failed) {
      response.status = 500;
      response.set_content("down", "text/plain");
      return;
    } else if (_mode == StubMode::Refused) {
      answer = R"({"code":4003,"message":"no"})";
    } else {
      answer = _data.empty() ? R"({"code":0,"message":""})" : R"({"code":0,"data":)" + _data + R"(,"message":""})";
    }
    if (encrypted == "true") {
      answer = Platform::AesCbc::EncryptToBase64(answer, ProtocolTesting::kKey, ProtocolTesting::kIv).value();
    }
    response.set_content(answer, "application/json");
  }

  std::mutex _mutex;
  StubMode _mode = StubMode::Ok;
  std::string _data = R"({"n":7})";
  std::vector<std::string> _sequence;
  std::string _sequencePath;
  std::size_t _sequenceServed = 0;
  std::vector<StubRequest> _seen;
};

}  // namespace RequestsTesting
