/*
 * Ties a request to an object's lifetime: the callback fills heap state through a raw pointer, so
 * destruction cancels an unfinished request before freeing that state.
 */
#include "platform/core/net/http_call.h"

namespace Platform {

HttpCall::HttpCall(HttpClient& client, HttpRequest request) : _state(std::make_unique<State>()), _client(client._impl) {
  State* state = _state.get();
  _id = client.Start(std::move(request), [state](HttpResponse response) {
    state->response = std::move(response);
    state->done = true;
  });
}

HttpCall::~HttpCall() {
  if (!_state->done) HttpClient::CancelIfAlive(_client, _id);
}

}  // namespace Platform
