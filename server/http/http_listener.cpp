#include "server/http/http_listener.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/executor_work_guard.hpp>

#include <algorithm>
#include <chrono>
#include <limits>
#include <vector>

#include "platform/core/log.h"
#include "server/http/http_session.h"

namespace Server {

namespace net = boost::asio;
using tcp = net::ip::tcp;

namespace {

std::size_t OrCores(std::size_t threads) {
  return threads != 0 ? threads : std::max<std::size_t>(1, std::thread::hardware_concurrency());
}

}  // namespace

struct HttpListener::Loop {
  explicit Loop(const Router& router) : front{router, {}, std::numeric_limits<std::size_t>::max(), {}, nullptr} {}

  void Accept() {
    acceptor.async_accept(net::make_strand(io), [this](boost::system::error_code error, tcp::socket socket) {
      if (error == net::error::operation_aborted) return;
      if (error) {
        // Out of descriptors, say: try again shortly rather than spin.
        Platform::Log::Warning("[FennicServer]", "accept failed: ", error.message());
        retry.expires_after(std::chrono::milliseconds(50));
        retry.async_wait([this](boost::system::error_code waited) {
          if (!waited) Accept();
        });
        return;
      }
      boost::system::error_code ignored;
      socket.set_option(tcp::no_delay(true), ignored);
      std::make_shared<HttpSession>(std::move(socket), front)->Start();
      Accept();
    });
  }

  net::io_context io;
  // Keeps the loop running while no operation is pending on it, as when the
  // acceptor has closed and the only requests left are on the workers.
  net::executor_work_guard<net::io_context::executor_type> running{io.get_executor()};
  // The acceptor and its retry timer run on one strand, so Drain can close
  // it while an accept is in flight.
  net::strand<net::io_context::executor_type> acceptStrand{net::make_strand(io)};
  tcp::acceptor acceptor{acceptStrand};
  net::steady_timer retry{acceptStrand};
  std::size_t loopThreads = 0;
  std::size_t workerThreads = 0;
  std::unique_ptr<net::thread_pool> workers;
  HttpFront front;
  std::vector<std::thread> threads;
  bool stopped = false;
};

HttpListener::HttpListener() : _loop(std::make_unique<Loop>(_router)) {}

HttpListener::~HttpListener() { Stop(); }

void HttpListener::SetThreads(std::size_t loopThreads, std::size_t workerThreads) {
  _loop->loopThreads = loopThreads;
  _loop->workerThreads = workerThreads;
}

void HttpListener::SetLimits(const HttpLimits& limits) { _loop->front.limits = limits; }

void HttpListener::SetRequestGuard(std::size_t maxBodyBytes, RefusalWriter writer) {
  _loop->front.maxBodyBytes = maxBodyBytes;
  _loop->front.refusal = std::move(writer);
}

Platform::Result<int> HttpListener::Bind(const std::string& host, int port) {
  const std::string address = host + ":" + std::to_string(port);
  boost::system::error_code error;
  tcp::resolver resolver(_loop->io);
  const auto found = resolver.resolve(host, std::to_string(port), tcp::resolver::passive | tcp::resolver::numeric_service, error);
  if (error || found.empty()) return Platform::Result<int>::Fail("cannot listen on " + address + ": " + error.message());
  const tcp::endpoint endpoint = found.begin()->endpoint();
  tcp::acceptor& acceptor = _loop->acceptor;
  if (acceptor.open(endpoint.protocol(), error)) return Platform::Result<int>::Fail("cannot listen on " + address);
  // SO_REUSEADDR alone, never SO_REUSEPORT: a second server on a taken
  // address must fail to start, not share the port and answer from a
  // database of its own.
  acceptor.set_option(net::socket_base::reuse_address(true), error);
  if (acceptor.bind(endpoint, error) || acceptor.listen(kBacklog, error)) {
    acceptor.close();
    if (error == net::error::address_in_use) return Platform::Result<int>::Fail("address in use: " + address);
    return Platform::Result<int>::Fail("cannot listen on " + address + ": " + error.message());
  }
  _host = host;
  _port = acceptor.local_endpoint().port();
  // The pool is made once its size is known.
  _loop->workers = std::make_unique<net::thread_pool>(OrCores(_loop->workerThreads));
  _loop->front.workers = _loop->workers.get();
  _loop->Accept();
  return _port;
}

void HttpListener::Run() {
  const std::size_t count = OrCores(_loop->loopThreads);
  for (std::size_t i = 1; i < count; ++i) _loop->threads.emplace_back([this] { _loop->io.run(); });
  _loop->io.run();
}

void HttpListener::Start() {
  _thread = std::thread([this] { Run(); });
}

void HttpListener::Drain(std::chrono::milliseconds limit) {
  if (_loop->stopped) return;
  _loop->front.draining = true;
  net::post(_loop->acceptStrand, [this] {
    boost::system::error_code ignored;
    _loop->acceptor.close(ignored);
  });
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (_loop->front.busy > 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  if (_loop->front.busy > 0)
    Platform::Log::Warning("[FennicServer]", _loop->front.busy.load(), " requests still open at the stop");
  Stop();
}

void HttpListener::Stop() {
  if (_loop->stopped) return;
  _loop->stopped = true;
  _loop->io.stop();
  if (_thread.joinable()) _thread.join();
  for (std::thread& thread : _loop->threads) thread.join();
  _loop->threads.clear();
  // Requests still being decided finish; their answers are never sent.
  if (_loop->workers) _loop->workers->join();
}

std::string HttpListener::BaseUrl() const {
  std::string host = _host;
  if (host == "0.0.0.0" || host.empty()) host = "127.0.0.1";
  if (host.find(':') != std::string::npos) host = "[" + host + "]";
  return "http://" + host + ":" + std::to_string(_port);
}

}  // namespace Server
