/*
 * Runs HTTP requests side by side on one libcurl multi handle. Start gives a request an id,
 * prepares its transfer and stores it; Poll drives curl, reports progress, then takes ended
 * transfers out of the map and calls their callbacks. Cancel takes a transfer out the same way but
 * drops its callback uncalled. A request that fails to start is reported by Poll as well, so Start
 * does not call the completion callback itself. The state is shared so that CancelIfAlive can hold
 * a weak pointer and do nothing once the client is gone.
 */
#include "platform/core/net/http_client.h"

#include <curl/curl.h>

#include <mutex>
#include <unordered_map>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/net/http_transfer.h"

namespace Platform {

HttpRequest HttpRequest::Get(std::string url, std::chrono::milliseconds timeout) {
  HttpRequest request;
  request.url = std::move(url);
  request.timeout = timeout;
  return request;
}

HttpRequest HttpRequest::PostJson(std::string url, std::string json, std::chrono::milliseconds timeout) {
  HttpRequest request;
  request.method = HttpMethod::Post;
  request.url = std::move(url);
  request.body = std::move(json);
  request.headers.emplace_back("Content-Type", "application/json");
  request.timeout = timeout;
  return request;
}

HttpRequest HttpRequest::PostForm(std::string url, std::vector<HttpFormPart> form, std::chrono::milliseconds timeout) {
  HttpRequest request;
  request.method = HttpMethod::Post;
  request.url = std::move(url);
  request.form = std::move(form);
  request.timeout = timeout;
  return request;
}

HttpRequest HttpRequest::Download(std::string url, std::filesystem::path to, std::chrono::milliseconds timeout) {
  HttpRequest request;
  request.url = std::move(url);
  request.downloadTo = std::move(to);
  request.timeout = timeout;
  return request;
}

struct HttpClient::Impl {
  HttpClientSettings settings;
  CURLM* multi = nullptr;
  RequestId nextId = 1;
  // A request stays here until Take removes it, even one that could not start, so Pending() counts
  // those too.
  std::unordered_map<RequestId, std::unique_ptr<HttpTransfer>> transfers;
  // Requests that could not start, reported by the next Poll().
  std::vector<std::pair<RequestId, std::string>> notStarted;
  // Reused by every Poll() so a quiet frame allocates nothing.
  std::vector<std::pair<RequestId, CURLcode>> finished;
  std::vector<RequestId> progressed;
  bool polling = false;
  Engine* engine = nullptr;
  FrameHookId frameHook = 0;

  // Hands over the transfer, or null when the id has already finished or been cancelled, so taking
  // twice does no harm. The easy handle leaves the multi handle before the caller can destroy the
  // transfer.
  std::unique_ptr<HttpTransfer> Take(RequestId id) {
    auto it = transfers.find(id);
    if (it == transfers.end()) return nullptr;
    std::unique_ptr<HttpTransfer> transfer = std::move(it->second);
    transfers.erase(it);
    if (transfer->easy() != nullptr) curl_multi_remove_handle(multi, transfer->easy());
    return transfer;
  }

  void ReportProgress() {
    progressed.clear();
    // Ids are gathered first because a listener may start or cancel requests, which would upset a
    // loop over the map.
    for (const auto& [id, transfer] : transfers) {
      if (transfer->progressListener()) progressed.push_back(id);
    }
    for (RequestId id : progressed) {
      // Looked up again: an earlier listener may have cancelled this one.
      auto it = transfers.find(id);
      HttpProgress progress;
      if (it != transfers.end() && it->second->TakeProgress(progress)) {
        // A copy, so the function survives when the listener cancels its own request and thereby
        // destroys the transfer.
        const auto listener = it->second->progressListener();
        listener(progress);
      }
    }
  }

  // Keeps ids rather than pointers: a callback run later may cancel another finished request, and
  // a stale id is simply not found.
  void CollectFinished() {
    finished.clear();
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      HttpTransfer* transfer = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      if (transfer != nullptr) finished.emplace_back(transfer->id(), message->data.result);
    }
  }
};

HttpClient::HttpClient(HttpClientSettings settings) : _impl(std::make_shared<Impl>()) {
  static std::once_flag curlReady;
  // libcurl's global setup runs once per process, however many clients are made.
  std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  _impl->settings = std::move(settings);
  _impl->multi = curl_multi_init();
}

HttpClient::~HttpClient() {
  // An engine made after the one hooked cannot hold the hook.
  if (_impl->frameHook != 0 && Engine::Exists() && &Engine::Current() == _impl->engine) {
    _impl->engine->RemoveFrameHook(_impl->frameHook);
  }
  for (auto& [id, transfer] : _impl->transfers) {
    if (transfer->easy() != nullptr) curl_multi_remove_handle(_impl->multi, transfer->easy());
  }
  // These requests end without their callbacks being called. The multi handle is cleaned up last,
  // after its easy handles have been removed.
  _impl->transfers.clear();
  curl_multi_cleanup(_impl->multi);
}

HttpClient::RequestId HttpClient::Start(HttpRequest request, Callback done) {
  // Ids count up and are not handed out again, so cancelling a finished request cannot hit a newer
  // one.
  const RequestId id = _impl->nextId++;
  auto transfer = std::make_unique<HttpTransfer>(id, std::move(request), std::move(done));
  std::string failure = transfer->Prepare(_impl->settings);
  if (failure.empty() && curl_multi_add_handle(_impl->multi, transfer->easy()) != CURLM_OK) {
    failure = curl_easy_strerror(CURLE_FAILED_INIT);
  }
  // The transfer is still stored below, because Poll() finds the callback through it.
  if (!failure.empty()) _impl->notStarted.emplace_back(id, std::move(failure));
  _impl->transfers.emplace(id, std::move(transfer));
  // The connection is begun now rather than on the next poll, which saves a
  // frame on every request; answers are still reported by Poll() only.
  // (From a callback inside Poll() the loop there carries on by itself.)
  if (failure.empty() && !_impl->polling) {
    int running = 0;
    curl_multi_perform(_impl->multi, &running);
  }
  return id;
}

void HttpClient::Cancel(RequestId id) { _impl->Take(id); }

void HttpClient::CancelIfAlive(const std::weak_ptr<Impl>& client, RequestId id) {
  if (const std::shared_ptr<Impl> impl = client.lock()) impl->Take(id);
}

void HttpClient::PollEachFrame(Engine& engine) {
  if (_impl->frameHook != 0 && Engine::Exists() && &Engine::Current() == _impl->engine) {
    _impl->engine->RemoveFrameHook(_impl->frameHook);
  }
  _impl->engine = &engine;
  // The hook holds this client's address, which is why the destructor takes it back.
  _impl->frameHook = engine.AddFrameHook(FramePhase::BeforeUpdate, 0, [this] { Poll(); });
}

void HttpClient::Poll() {
  Impl& impl = *_impl;
  // A callback that polls again would see transfers half reported.
  if (impl.polling) return;
  impl.polling = true;

  int running = 0;
  const CURLMcode performed = curl_multi_perform(impl.multi, &running);
  if (performed != CURLM_OK) Log::Error("Http", "curl_multi_perform: ", curl_multi_strerror(performed));
  impl.ReportProgress();
  impl.CollectFinished();

  // Both lists are copied out first: callbacks may start new requests.
  std::vector<std::pair<RequestId, CURLcode>> finished;
  finished.swap(impl.finished);
  std::vector<std::pair<RequestId, std::string>> notStarted;
  notStarted.swap(impl.notStarted);
  for (auto& [id, error] : notStarted) {
    if (std::unique_ptr<HttpTransfer> transfer = impl.Take(id)) {
      // The callback is moved out and the transfer destroyed before the call, so the callback may
      // start requests or cancel this id, which is already gone.
      Callback done = transfer->TakeCallback();
      transfer.reset();
      if (done) done(HttpTransfer::NotStarted(std::move(error)));
    }
  }
  for (const auto& [id, result] : finished) {
    // Null when an earlier callback in this same poll cancelled the request; its result is then
    // skipped.
    if (std::unique_ptr<HttpTransfer> transfer = impl.Take(id)) {
      HttpResponse response = transfer->Finish(result);
      Callback done = transfer->TakeCallback();
      transfer.reset();
      if (done) done(std::move(response));
    }
  }
  // The emptied vector goes back with its storage for the next poll to reuse.
  finished.clear();
  impl.finished.swap(finished);
  impl.polling = false;
}

std::size_t HttpClient::Pending() const { return _impl->transfers.size(); }

const HttpClientSettings& HttpClient::settings() const { return _impl->settings; }

}  // namespace Platform
