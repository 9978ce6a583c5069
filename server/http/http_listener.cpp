#include "server/http/http_listener.h"

#include <chrono>

namespace Server {

HttpListener::HttpListener() : _server(std::make_unique<httplib::Server>()) {
  // Clients fetch hundreds of small files over a few connections.
  _server->set_keep_alive_max_count(10000);
  _server->set_tcp_nodelay(true);
}

HttpListener::~HttpListener() { Stop(); }

Platform::Result<int> HttpListener::Bind(const std::string& host, int port) {
  if (!_installed) {
    _router.Install(*_server);
    _installed = true;
  }
  const int bound = port == 0 ? _server->bind_to_any_port(host) : (_server->bind_to_port(host, port) ? port : -1);
  if (bound <= 0) return Platform::Result<int>::Fail("cannot listen on " + host + ":" + std::to_string(port));
  _host = host;
  _port = bound;
  return bound;
}

void HttpListener::Run() { _server->listen_after_bind(); }

void HttpListener::Start() {
  _thread = std::thread([this] { Run(); });
}

void HttpListener::Stop() {
  // httplib ignores a stop that comes before its loop has started; wait for
  // the loop (bounded, in case it failed to start at all).
  if (_thread.joinable()) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!_server->is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  }
  _server->stop();
  if (_thread.joinable()) _thread.join();
}

std::string HttpListener::BaseUrl() const {
  std::string host = _host;
  if (host == "0.0.0.0" || host.empty()) host = "127.0.0.1";
  if (host.find(':') != std::string::npos) host = "[" + host + "]";
  return "http://" + host + ":" + std::to_string(_port);
}

}  // namespace Server
