#pragma once
// The HTTP listener of fennic-server: binds one address, hands every request
// to the shared router and runs on httplib's worker threads.

#include <httplib.h>

#include <memory>
#include <string>
#include <thread>

#include "platform/core/result.h"
#include "server/http/router.h"

namespace Server {

class HttpListener {
 public:
  HttpListener();
  ~HttpListener();
  HttpListener(const HttpListener&) = delete;
  HttpListener& operator=(const HttpListener&) = delete;

  Router& router() { return _router; }

  // Port 0 picks a free port. Returns the port bound.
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
  Router _router;
  std::unique_ptr<httplib::Server> _server;
  std::thread _thread;
  std::string _host;
  int _port = 0;
  bool _installed = false;
};

}  // namespace Server
