#pragma once
// One HTTP request a routine can wait for:
//
//   HttpCall call(client, HttpRequest::PostJson(url, body, 30s));
//   co_await call.Wait();
//   if (call.response().ok()) ...
//
// The request starts when the call is made. Destroying the call (its routine
// stopped, its owner destroyed) cancels a request still running. The client
// is polled by the frame loop (HttpClient::PollEachFrame).

#include <memory>

#include "platform/core/net/http_client.h"
#include "platform/core/routine.h"

namespace Platform {

// Resumes on the first frame after the request ended. Holds only a pointer,
// so it is trivially destructible as routine awaitables must be.
class HttpWait final : public PollWait<HttpWait> {
 public:
  explicit HttpWait(const bool* done) : _done(done) {}
  bool Ready() { return *_done; }

 private:
  const bool* _done;
};

class HttpCall {
 public:
  HttpCall(HttpClient& client, HttpRequest request);
  ~HttpCall();
  HttpCall(const HttpCall&) = delete;
  HttpCall& operator=(const HttpCall&) = delete;

  bool done() const { return _state->done; }
  // The answer, once done().
  const HttpResponse& response() const { return _state->response; }
  HttpResponse& response() { return _state->response; }

  // Safe to await directly (`co_await call.Wait();`): the awaitable is
  // trivially destructible.
  HttpWait Wait() const { return HttpWait(&_state->done); }

 private:
  // On the heap, so the completion callback's pointer stays valid.
  struct State {
    bool done = false;
    HttpResponse response;
  };
  std::unique_ptr<State> _state;
  std::weak_ptr<HttpClient::Impl> _client;
  HttpClient::RequestId _id;
};

}  // namespace Platform
