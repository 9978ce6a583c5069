#include "server/http/http_listener.h"

#include <chrono>

namespace Server {

HttpListener::HttpListener() : _server(std::make_unique<httplib::Server>()) {
  // Clients fetch hundreds of small files over a few connections.
  _server->set_keep_alive_max_count(10000);
  _server->set_tcp_nodelay(true);
}

HttpListener::~HttpListener() { Stop(); }

namespace {

// A POST whose body is longer than the limit, or of no stated length.
bool BodyOverLimit(const httplib::Request& request, std::size_t limit) {
  if (request.method != "POST") return false;
  if (request.get_header_value("Transfer-Encoding").find("chunked") != std::string::npos) return true;
  return request.has_header("Content-Length") && request.get_header_value<std::uint64_t>("Content-Length") > limit;
}

}  // namespace

void HttpListener::SetRequestGuard(std::size_t maxBodyBytes, RefusalWriter writer) {
  _maxBodyBytes = maxBodyBytes;
  _refusal = std::move(writer);
  _server->set_payload_max_length(maxBodyBytes);
  // A client that asks before it sends ("Expect: 100-continue", as curl does
  // for large bodies) is refused before the body leaves it; the answer's
  // body is written by the error handler below.
  _server->set_expect_100_continue_handler([this](const httplib::Request& request, httplib::Response& response) {
    if (!BodyOverLimit(request, _maxBodyBytes)) return 100;
    response.status = 413;
    return 413;
  });
  // Runs after the headers and before the body is read. The client is asked
  // to close: what it has sent of the body is never read.
  _server->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
    if (!BodyOverLimit(request, _maxBodyBytes)) return httplib::Server::HandlerResponse::Unhandled;
    response.status = 413;
    response.set_header("Connection", "close");
    _refusal(request, response);
    return httplib::Server::HandlerResponse::Handled;
  });
  const httplib::Server::HandlerWithResponse onError = [this](const httplib::Request& request,
                                                              httplib::Response& response) {
    if (response.status != 400 && response.status != 413) return httplib::Server::HandlerResponse::Unhandled;
    if (response.status == 400) response.status = 422;
    _refusal(request, response);
    return httplib::Server::HandlerResponse::Handled;
  };
  _server->set_error_handler(onError);
}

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
