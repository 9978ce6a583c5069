#pragma once
// The HTTP listener of fennic-server: binds one address and hands every
// request to the shared router. It is event-driven (Boost.Beast on
// Boost.Asio, see http_session.h): a few loop threads serve every
// connection, idle keep-alive connections cost no thread, and POSTs are
// decided on a bounded pool of worker threads so a request waiting on the
// database never holds up the loop.

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/core/result.h"
#include "server/http/http_limits.h"
#include "server/http/router.h"

namespace Server {

class HttpListener {
 public:
  // Connections the kernel holds for the listener before it accepts them.
  static constexpr int kBacklog = 1024;

  HttpListener();
  ~HttpListener();
  HttpListener(const HttpListener&) = delete;
  HttpListener& operator=(const HttpListener&) = delete;

  Router& router() { return _router; }

  // Loop threads and worker threads; 0 means one per core. Call before Bind.
  void SetThreads(std::size_t loopThreads, std::size_t workerThreads);
  // The time-outs and the header size limit (see HttpLimits). Before Bind.
  void SetLimits(const HttpLimits& limits);

  // Writes the body of an answer the listener gives on its own: `status` is
  // 413 for a body over the limit, 422 for a request that could not be read.
  using RefusalWriter = std::function<void(const httplib::Request&, httplib::Response&)>;
  // POST bodies longer than their route's limit (Router::Post) or
  // `maxBodyBytes`, whichever is less, or of no stated length, are refused
  // with 413 before any of the body is read, and the connection is closed
  // so the unread bytes go with it. A request that cannot be parsed is
  // answered 422, never 400: peers read a 400 as a verdict on the player's
  // account. Call before Bind.
  void SetRequestGuard(std::size_t maxBodyBytes, RefusalWriter writer);

  // Port 0 picks a free port. Returns the port bound; an address another
  // socket holds fails with "address in use: HOST:PORT".
  Platform::Result<int> Bind(const std::string& host, int port);
  // Serves until Stop(); blocks the calling thread.
  void Run();
  // Serves on a thread of its own (tests, embedding).
  void Start();
  // Stops accepting, lets the requests being decided or answered finish
  // (their connections close after the answer), then stops; requests still
  // open after `limit` are cut off.
  void Drain(std::chrono::milliseconds limit);
  void Stop();

  const std::string& Host() const { return _host; }
  int Port() const { return _port; }
  // "http://HOST:PORT", with a wildcard host written as the loopback address.
  std::string BaseUrl() const;

 private:
  struct Loop;

  Router _router;
  std::unique_ptr<Loop> _loop;
  std::thread _thread;
  std::string _host;
  int _port = 0;
};

}  // namespace Server
