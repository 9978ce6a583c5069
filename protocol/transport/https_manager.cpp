#include "protocol/transport/https_manager.h"

#include <set>
#include <utility>

#include "framework/settings/client_framework_config.h"
#include "platform/core/engine.h"
#include "platform/core/json/json_value.h"
#include "platform/core/log.h"
#include "platform/core/routine.h"
#include "protocol/transport/aes_helper.h"
#include "protocol/transport/log_masking.h"

namespace Protocol {

namespace {

constexpr const char* kTag = "Https";
constexpr std::int64_t kRuleRefusedCode = 4003;

HttpsManager* g_instance = nullptr;

bool Diagnostics() { return Platform::Log::Switch(ClientFramework::ClientFrameworkConfig::DEBUG_HTTP); }

// Whether an answer that came with an HTTP error status is the server's
// refusal by rule (an envelope with code 4003, such as a body over the
// endpoint's limit): the same request would only be refused again, so it
// is an answer, never a reason to resend.
bool IsRuleRefusal(const Platform::HttpResponse& response, bool needEncry) {
  if (response.status < 400 || response.body.empty()) return false;
  std::string text = response.body;
  if (needEncry) {
    Platform::Result<std::string> plain = AESHelper::Decrypt(text);
    if (!plain) return false;
    text = std::move(*plain);
  }
  auto envelope = Platform::Json::Document::Parse(text);
  if (!envelope || envelope->Root().kind() != Platform::Json::Kind::Object) return false;
  std::int64_t code = 0;
  auto field = envelope->Root().Find("code");
  return field && field.GetInt64(code) && code == kRuleRefusedCode;
}

// The answer of a JSON post as the posting layer wants it: the (decrypted)
// text, or the failure text.
void ReportJsonAnswer(const std::string& url, bool needEncry, const HttpsManager::Callback& callback,
                      Platform::HttpResponse response) {
  if (Diagnostics()) Platform::Log::Info(kTag, "Response:  ", LogMasking::Url(url));
  if (!response.ok() && !IsRuleRefusal(response, needEncry)) {
    if (Diagnostics()) {
      Platform::Log::Info(kTag, "【NetworkError】:", response.error, "\n", LogMasking::Body(response.body));
    }
    callback(false, response.error.empty() ? response.body : response.error);
    return;
  }
  std::string text = std::move(response.body);
  if (Diagnostics()) Platform::Log::Info(kTag, "【Fennic Encrypt】:", LogMasking::Body(text));
  if (needEncry) {
    Platform::Result<std::string> plain = AESHelper::Decrypt(text);
    if (!plain) {
      Platform::Log::Warning(kTag, "the answer of ", LogMasking::Path(url), " does not decrypt (", text.size(),
                             " bytes): ", plain.error());
      callback(false, std::string(HttpsManager::kDataError));
      return;
    }
    text = std::move(*plain);
    if (Diagnostics()) Platform::Log::Info(kTag, "【Fennic Decrypt】:", LogMasking::Body(text));
  }
  if (text.empty()) {
    callback(false, std::string(HttpsManager::kDataError));
    return;
  }
  callback(true, text);
}

void ReportUploadAnswer(const std::string& url, const HttpsManager::Callback& callback,
                        Platform::HttpResponse response) {
  if (!response.ok() && !IsRuleRefusal(response, /*needEncry=*/false)) {
    if (Diagnostics()) {
      Platform::Log::Info(kTag, "url:", LogMasking::Url(url));
      Platform::Log::Info(kTag, "Sever:", response.error, "\n", LogMasking::Body(response.body));
    }
    callback(false, response.error);
    return;
  }
  if (Diagnostics()) Platform::Log::Info(kTag, "Sever:", LogMasking::Body(response.body));
  callback(true, response.body);
}

// A failure found before anything was sent still reaches the caller from a
// later frame, as every answer does, never from inside the post call.
Platform::Routine ReportAfterAFrame(std::weak_ptr<void> runner, HttpsManager::Callback callback, std::string text) {
  co_await Platform::NextFrame();
  // The weak pointer expires with the manager, and the callback is then dropped, since its owner
  // may be gone too.
  if (runner.lock()) callback(false, text);
}

}  // namespace

struct HttpsManager::Running {
  std::set<Platform::HttpClient::RequestId> ids;
};

HttpsManager::HttpsManager(Platform::HttpClient& client)
    : _client(client), _running(std::make_shared<Running>()) {
  g_instance = this;
}

HttpsManager::~HttpsManager() {
  // Uses the client by reference, so the client must outlive the manager.
  for (Platform::HttpClient::RequestId id : _running->ids) _client.Cancel(id);
  // A newer manager may have taken the slot already; destroying the older one must not clear it.
  if (g_instance == this) g_instance = nullptr;
}

HttpsManager* HttpsManager::Instance() { return g_instance; }

Platform::Result<Platform::HttpRequest> HttpsManager::JsonPostRequest(std::string url, std::string_view jsonString,
                                                                      bool needEncry) {
  // The flag is simply appended, so "/login" becomes "/login?encrypted=true". The URL passed in
  // must not already carry a query.
  url += needEncry ? "?encrypted=true" : "?encrypted=false";
  std::string body(jsonString);
  if (needEncry) {
    Platform::Result<std::string> cipher = AESHelper::Encrypt(jsonString);
    if (!cipher) return cipher.status();
    body = std::move(*cipher);
  }
  Platform::HttpRequest request =
      Platform::HttpRequest::PostJson(std::move(url), std::move(body), std::chrono::seconds(NET_OUT_TIME));
  request.maxBodyBytes = kMaxAnswerBytes;
  return request;
}

Platform::HttpRequest HttpsManager::UploadRequest(std::string url, std::vector<Platform::HttpFormPart> form) {
  Platform::HttpRequest request =
      Platform::HttpRequest::PostForm(std::move(url), std::move(form), std::chrono::seconds(UPLOAD_OUT_TIME));
  request.maxBodyBytes = kMaxAnswerBytes;
  return request;
}

void HttpsManager::FennicPost(std::string url, std::string jsonString, bool needEncry, Callback callback) {
  // `url` is copied here because the log lines and the failure path below still need it.
  Platform::Result<Platform::HttpRequest> request = JsonPostRequest(url, jsonString, needEncry);
  if (Diagnostics()) {
    Platform::Log::Info(kTag, "Request:  ", LogMasking::Url(request ? request->url : url));
    Platform::Log::Info(kTag, LogMasking::Body(jsonString));
  }
  if (!request) {
    Platform::Log::Error(kTag, "not sent to ", LogMasking::Path(url), ": ", request.error());
    Platform::StartRoutine(ReportAfterAFrame(_running, std::move(callback), request.error()));
    return;
  }
  // Copied first, because the request and its URL are moved into Start.
  std::string sentUrl = request->url;
  Start(std::move(*request), [url = std::move(sentUrl), needEncry, callback = std::move(callback)](
                                 Platform::HttpResponse response) {
    ReportJsonAnswer(url, needEncry, callback, std::move(response));
  });
}

void HttpsManager::FennicUploadPost(std::string url, std::vector<Platform::HttpFormPart> form, Callback callback) {
  if (Diagnostics()) Platform::Log::Info(kTag, "url:", LogMasking::Url(url));
  Start(UploadRequest(url, std::move(form)),
        [url, callback = std::move(callback)](Platform::HttpResponse response) {
          ReportUploadAnswer(url, callback, std::move(response));
        });
}

void HttpsManager::Start(Platform::HttpRequest request, std::function<void(Platform::HttpResponse)> done) {
  // The client never calls back from inside Start, so the id is known by
  // the time the answer arrives.
  auto id = std::make_shared<Platform::HttpClient::RequestId>(0);
  *id = _client.Start(std::move(request), [running = std::weak_ptr<Running>(_running), id,
                                            done = std::move(done)](Platform::HttpResponse response) {
    const std::shared_ptr<Running> live = running.lock();
    // The manager was destroyed before the answer came, so the caller hears nothing.
    if (!live) return;
    // The id goes before the callback runs, so a callback that destroys the manager does not
    // cancel a finished request. `live` keeps the record valid until the callback returns.
    live->ids.erase(*id);
    done(std::move(response));
  });
  // Were an answer handled before this line, the erase above would look for id 0 and the real id
  // would stay in the set for good.
  _running->ids.insert(*id);
}

}  // namespace Protocol
