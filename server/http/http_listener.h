#pragma once
// The HTTP listener of fennic-server: binds one address, hands every request
// to the shared router and runs on httplib's worker threads.

#include <httplib.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/core/result.h"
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

  // Writes the body of an answer the listener gives on its own: `status` is
  // 413 for a body over the limit, 422 for a request httplib could not read.
  using RefusalWriter = std::function<void(const httplib::Request&, httplib::Response&)>;
  // POST bodies longer than their route's limit (Router::Post) or
  // `maxBodyBytes`, whichever is less, or of no stated length, are refused
  // with 413 before any of the body is read, and the connection is closed
  // so the unread bytes go with it. httplib's own "400 Bad Request"
  // (a request it could not parse) goes out as 422 instead: peers read a 400
  // as a verdict on the player's account. Call before Bind.
  void SetRequestGuard(std::size_t maxBodyBytes, RefusalWriter writer);

  // Port 0 picks a free port. Returns the port bound; an address another
  // socket holds fails with "address in use: HOST:PORT".
  Platform::Result<int> Bind(const std::string& host, int port);
  // Serves until Stop(); blocks the calling thread.
  void Run();
  // Serves on a thread of its own (tests, embedding).
  void Start();
  void Stop();

  const std::string& Host() const { return _host; }
  int Port() const { return _port; }
  // "http://HOST:PORT", with a wildcard host written as the loopback address.
  std::string BaseUrl() const;

 private:
  bool BodyOverLimit(const httplib::Request& request) const;

  Router _router;
  std::unique_ptr<httplib::Server> _server;
  std::thread _thread;
  std::string _host;
  int _port = 0;
  bool _installed = false;
  int _listening = -1;  // the listening socket, once bound
  std::size_t _maxBodyBytes = 0;
  RefusalWriter _refusal;
};

}  // namespace Server
