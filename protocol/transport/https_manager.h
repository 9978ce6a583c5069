#pragma once
// The HTTP runner: sends one request to the game server and hands the raw
// answer text to a callback, exactly once, on the main thread.
//
// A JSON post gets "?encrypted=true" or "?encrypted=false" appended to its
// URL, the header "Content-Type: application/json" (also for a ciphertext
// body) and a 30 s timeout; with encryption the body goes out as Base64
// ciphertext and the answer is decrypted. A 2xx answer that is (or decrypts
// to) the empty text is the failure "data error", and so is one that does
// not decrypt. A failure otherwise reports the platform's error text ("500
// Internal Server Error"), else the answer body. An upload posts a
// multipart form as it is, with a 60 s timeout.
//
// With the diagnostic switch DEBUG_HTTP on, each step is logged, with
// passwords, tokens and keys masked and ciphertext shown only by its size.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/net/http_client.h"
#include "platform/core/result.h"

namespace Protocol {

class HttpsManager {
 public:
  static constexpr const char* ConnectTypeKey = "Content-Type";
  static constexpr const char* ConnectTypeValue_Json = "application/json";
  static constexpr int NET_OUT_TIME = 30;     // seconds, a JSON post
  static constexpr int UPLOAD_OUT_TIME = 60;  // seconds, an upload
  // The largest answer taken: the start-up payload, the biggest answer the
  // game sends, is a few kilobytes, and a stored game-data record at most
  // 64 KB, so anything near this is a hostile or broken server.
  static constexpr std::uint64_t kMaxAnswerBytes = 4ull * 1024 * 1024;
  static constexpr std::string_view kDataError = "data error";

  using Callback = std::function<void(bool success, const std::string& text)>;

  // The client is polled once a frame by its owner and must outlive the
  // runner. The newest runner is the one Instance() returns.
  explicit HttpsManager(Platform::HttpClient& client);
  // Drops the requests still running, without their callbacks.
  ~HttpsManager();
  HttpsManager(const HttpsManager&) = delete;
  HttpsManager& operator=(const HttpsManager&) = delete;

  // Null until a runner exists.
  static HttpsManager* Instance();

  // Returns at once; `callback` runs from a later frame.
  void FennicPost(std::string url, std::string jsonString, bool needEncry, Callback callback);
  void FennicUploadPost(std::string url, std::vector<Platform::HttpFormPart> form, Callback callback);

  // The requests the two posts send. A JSON post fails only when the body
  // is to be encrypted and no message key is configured.
  static Platform::Result<Platform::HttpRequest> JsonPostRequest(std::string url, std::string_view jsonString,
                                                                 bool needEncry);
  static Platform::HttpRequest UploadRequest(std::string url, std::vector<Platform::HttpFormPart> form);

 private:
  struct Running;
  void Start(Platform::HttpRequest request, std::function<void(Platform::HttpResponse)> done);

  Platform::HttpClient& _client;
  // Shared with the completion handlers, which check that the runner lives.
  std::shared_ptr<Running> _running;
};

}  // namespace Protocol
