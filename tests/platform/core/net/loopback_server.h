#pragma once
// A real HTTP server on 127.0.0.1 and a free port, run on a thread of the
// test, plus the poll-with-a-deadline loop the client tests use.

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/core/net/http_client.h"

namespace Platform::Testing {

class LoopbackServer {
 public:
  // Register handlers on server() first, then Start().
  explicit LoopbackServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
      : _server(std::move(server)) {}
  ~LoopbackServer() { Stop(); }

  httplib::Server& server() { return *_server; }

  // Binds and starts listening; false when the server does not come up within
  // the deadline.
  bool Start() {
    // Without it, an answer written in two pieces waits out the client's
    // delayed acknowledgement (about 40 ms on Linux).
    _server->set_tcp_nodelay(true);
    _port = _server->bind_to_any_port("127.0.0.1");
    if (_port <= 0) return false;
    _thread = std::thread([this] { _server->listen_after_bind(); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!_server->is_running()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::yield();
    }
    return true;
  }

  void Stop() {
    Release();
    if (_thread.joinable()) {
      _server->stop();
      _thread.join();
    }
  }

  int port() const { return _port; }
  std::string Url(const std::string& path, const std::string& scheme = "http") const {
    return scheme + "://127.0.0.1:" + std::to_string(_port) + path;
  }

  // For handlers that must hold their answer back (a slow server): waits
  // until the test releases them or the server stops.
  void Hold() {
    std::unique_lock<std::mutex> lock(_holdMutex);
    _holdChanged.wait_for(lock, std::chrono::seconds(30), [this] { return _released; });
  }
  void Release() {
    {
      std::lock_guard<std::mutex> lock(_holdMutex);
      _released = true;
    }
    _holdChanged.notify_all();
  }

 private:
  std::unique_ptr<httplib::Server> _server;
  std::thread _thread;
  int _port = 0;
  std::mutex _holdMutex;
  std::condition_variable _holdChanged;
  bool _released = false;
};

// Polls until `done()` holds; false when the deadline passes first.
template <class Done>
bool PollUntil(HttpClient& client, Done done, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    client.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Runs one request to its end; nothing when it did not end in time.
inline std::optional<HttpResponse> Fetch(HttpClient& client, HttpRequest request) {
  std::optional<HttpResponse> response;
  client.Start(std::move(request), [&response](HttpResponse r) { response = std::move(r); });
  if (!PollUntil(client, [&] { return response.has_value(); })) return std::nullopt;
  return response;
}

}  // namespace Platform::Testing
