#pragma once
// One client connection of the HTTP listener, driven by Boost.Beast on the
// listener's event loop: an idle connection waits in the kernel and costs
// no thread. Each request is read header first; the route's body limit is
// applied before any of the body is read; the body is read under its own
// time-out; a file answer goes out with sendfile; POSTs (the game endpoints, which touch the database) are
// decided on the listener's worker pool and answered back on the
// connection's strand; GETs (content) are answered on the loop. Requests
// and answers reach the router as httplib's plain Request and Response
// records, so every route is written the same way whichever front serves it.

#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <atomic>
#include <optional>
#include <string>

#include "server/http/http_limits.h"
#include "server/http/router.h"

namespace Server {

// What a session needs of its listener; it outlives every session.
struct HttpFront {
  const Router& router;
  HttpLimits limits;
  std::size_t maxBodyBytes = 0;
  // Writes the body of a refusal the front gives on its own (413, 422).
  std::function<void(const httplib::Request&, httplib::Response&)> refusal;
  boost::asio::thread_pool* workers = nullptr;
  // Requests being decided or answered; the listener waits for them when it
  // drains.
  mutable std::atomic<int> busy{0};
  // Once set, answers close their connection and no new request is read.
  std::atomic<bool> draining{false};
};

class HttpSession : public std::enable_shared_from_this<HttpSession> {
 public:
  HttpSession(boost::asio::ip::tcp::socket socket, const HttpFront& front);
  void Start();

 private:
  using Parser = boost::beast::http::request_parser<boost::beast::http::string_body>;

  void WaitForRequest();
  void ReadHeader();
  void OnHeader(boost::beast::error_code error);
  void ReadBody();
  void OnBody(boost::beast::error_code error);
  void Decide();
  void Refuse(int status);
  void Answer();
  void WriteNextPiece();
  void SendFile();
  void Finish();
  void DrainAndClose();
  void SetBusy(bool busy);

  std::size_t BodyLimit() const;

  boost::beast::tcp_stream _stream;
  boost::beast::flat_buffer _buffer;
  const HttpFront& _front;
  std::optional<Parser> _parser;
  httplib::Request _request;
  httplib::Response _response;
  bool _head = false;
  bool _keepAlive = true;
  bool _busy = false;        // counted in the front's `busy`
  bool _bodyUnread = false;  // a refusal left the body in the socket
  std::size_t _drained = 0;
  // The file part of an answer still to go: [offset, end) of the provider.
  std::size_t _offset = 0;
  std::size_t _end = 0;
  std::string _piece;
  FileAnswer _file;
  boost::asio::steady_timer _writeTimer;
};

}  // namespace Server
