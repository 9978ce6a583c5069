#include "server/http/http_listener.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

namespace Server {

HttpListener::HttpListener() : _server(std::make_unique<httplib::Server>()) {
  // Clients fetch hundreds of small files over a few connections.
  _server->set_keep_alive_max_count(10000);
  _server->set_tcp_nodelay(true);
  // SO_REUSEADDR alone (httplib adds SO_REUSEPORT): a second server on a
  // taken address must fail to start, not share the port and answer from
  // a database of its own.
  _server->set_socket_options([this](socket_t socket) {
    const int yes = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    _listening = socket;
  });
  // httplib's own refusals: those of a request it could not read (400),
  // of a body over the limit (413) and of a Range header it could not
  // parse (416), all before any route runs.
  const httplib::Server::HandlerWithResponse onError = [this](const httplib::Request& request,
                                                              httplib::Response& response) {
    // httplib answers a Range header it cannot parse with 416 before any
    // route runs; HTTP says to ignore such a header. A 416 the content
    // service gave itself carries Content-Range and is left alone.
    const bool badRange = response.status == 416 && !response.has_header("Content-Range");
    if (badRange && (request.method == "GET" || request.method == "HEAD")) {
      // The request is httplib's own object; ranges it half-parsed go.
      const_cast<httplib::Request&>(request).ranges.clear();
      response.status = 200;
      _router.ServeGet(request, response);
      return httplib::Server::HandlerResponse::Handled;
    }
    if (badRange) response.set_header("Connection", "close");  // the body was never read
    if (response.status != 400 && response.status != 413 && !badRange)
      return httplib::Server::HandlerResponse::Unhandled;
    if (response.status != 413) response.status = 422;
    if (_refusal) _refusal(request, response);
    return httplib::Server::HandlerResponse::Handled;
  };
  _server->set_error_handler(onError);
}

HttpListener::~HttpListener() { Stop(); }

namespace {

// Whether host:port is bound by another socket: the error a plain bind
// gets, which httplib does not pass on.
bool AddressInUse(const std::string& host, int port) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
  addrinfo* found = nullptr;
  if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return false;
  bool inUse = false;
  for (addrinfo* address = found; address != nullptr && !inUse; address = address->ai_next) {
    const int probe = ::socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC, address->ai_protocol);
    if (probe < 0) continue;
    const int yes = 1;
    ::setsockopt(probe, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    inUse = ::bind(probe, address->ai_addr, address->ai_addrlen) != 0 && errno == EADDRINUSE;
    ::close(probe);
  }
  ::freeaddrinfo(found);
  return inUse;
}

}  // namespace

bool HttpListener::BodyOverLimit(const httplib::Request& request) const {
  if (request.method != "POST") return false;
  const std::size_t limit = std::min(_maxBodyBytes, _router.BodyLimitOf(request.path));
  if (request.get_header_value("Transfer-Encoding").find("chunked") != std::string::npos) return true;
  return request.has_header("Content-Length") && request.get_header_value<std::uint64_t>("Content-Length") > limit;
}

void HttpListener::SetRequestGuard(std::size_t maxBodyBytes, RefusalWriter writer) {
  _maxBodyBytes = maxBodyBytes;
  _refusal = std::move(writer);
  _server->set_payload_max_length(maxBodyBytes);
  // A client that asks before it sends ("Expect: 100-continue", as curl does
  // for large bodies) is refused before the body leaves it; the answer's
  // body is written by the error handler below.
  _server->set_expect_100_continue_handler([this](const httplib::Request& request, httplib::Response& response) {
    if (!BodyOverLimit(request)) return 100;
    response.status = 413;
    return 413;
  });
  // Runs after the headers and before the body is read. The client is asked
  // to close: what it has sent of the body is never read.
  _server->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
    if (!BodyOverLimit(request)) return httplib::Server::HandlerResponse::Unhandled;
    response.status = 413;
    response.set_header("Connection", "close");
    _refusal(request, response);
    return httplib::Server::HandlerResponse::Handled;
  });
}

Platform::Result<int> HttpListener::Bind(const std::string& host, int port) {
  if (!_installed) {
    _router.Install(*_server);
    _installed = true;
  }
  const int bound = port == 0 ? _server->bind_to_any_port(host) : (_server->bind_to_port(host, port) ? port : -1);
  if (bound <= 0) {
    const std::string address = host + ":" + std::to_string(port);
    if (port != 0 && AddressInUse(host, port)) return Platform::Result<int>::Fail("address in use: " + address);
    return Platform::Result<int>::Fail("cannot listen on " + address);
  }
  // httplib listens with a backlog of 5: a burst of new connections would be
  // dropped by the kernel. Listening again on the bound socket raises it.
  if (_listening >= 0) ::listen(_listening, kBacklog);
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
