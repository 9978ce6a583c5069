#include "server/http/http_session.h"

#include <sys/sendfile.h>
#include <unistd.h>

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>

#include <algorithm>
#include <cerrno>
#include <limits>

#include "platform/core/log.h"

namespace Server {

namespace beast = boost::beast;
namespace http = beast::http;
namespace net = boost::asio;

namespace {

constexpr std::size_t kPieceBytes = 64 * 1024;
constexpr std::size_t kMostDrainedBytes = 4 * 1024 * 1024;

std::string HeaderBlock(int status, const httplib::Headers& headers, std::size_t length, bool keepAlive) {
  std::string text = "HTTP/1.1 " + std::to_string(status) + " " +
                     std::string(http::obsolete_reason(static_cast<http::status>(status))) + "\r\n";
  for (const auto& [name, value] : headers) {
    if (beast::iequals(name, "Content-Length") || beast::iequals(name, "Connection")) continue;
    text += name + ": " + value + "\r\n";
  }
  // 1xx, 204 and 304 answers carry no body and no length.
  if (status >= 200 && status != 204 && status != 304) text += "Content-Length: " + std::to_string(length) + "\r\n";
  text += keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
  return text;
}

}  // namespace

HttpSession::HttpSession(net::ip::tcp::socket socket, const HttpFront& front)
    : _stream(std::move(socket)), _front(front), _writeTimer(_stream.get_executor()) {}

void HttpSession::Start() {
  net::dispatch(_stream.get_executor(), [self = shared_from_this()] { self->WaitForRequest(); });
}

// An idle connection waits for its next request's first bytes under the
// idle time-out; the header then has its own.
void HttpSession::WaitForRequest() {
  SetBusy(false);
  if (_front.draining) return Finish();
  _request = httplib::Request();
  _response = httplib::Response();
  _file = FileAnswer();
  if (_buffer.size() > 0) {
    ReadHeader();
    return;
  }
  _stream.expires_after(_front.limits.idle);
  _stream.async_read_some(_buffer.prepare(4096), [self = shared_from_this()](beast::error_code error, std::size_t n) {
    if (error) return self->Finish();
    self->_buffer.commit(n);
    self->ReadHeader();
  });
}

void HttpSession::ReadHeader() {
  _parser.emplace();
  _parser->header_limit(static_cast<std::uint32_t>(_front.limits.headerBytes));
  // The route's limit is set once the path is known. (No limit is written
  // as the largest one: Boost 1.74 compares a length with an empty limit
  // and refuses every body.)
  _parser->body_limit(std::numeric_limits<std::uint64_t>::max());
  _stream.expires_after(_front.limits.header);
  http::async_read_header(_stream, _buffer, *_parser,
                          [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnHeader(error); });
}

void HttpSession::OnHeader(beast::error_code error) {
  if (error == http::error::end_of_stream || error == beast::error::timeout || error == net::error::eof ||
      error == net::error::connection_reset) {
    return Finish();
  }
  // A request line or header that does not parse: never a 400, which
  // clients read as a verdict on the player's account.
  if (error) {
    Platform::Log::Debug("[FennicServer]", "header unreadable: ", error.message());
    return Refuse(422);
  }
  const auto& header = _parser->get();
  _request.method = std::string(header.method_string());
  _request.target = std::string(header.target());
  _request.version = header.version() == 10 ? "HTTP/1.0" : "HTTP/1.1";
  for (const auto& field : header) _request.headers.emplace(std::string(field.name_string()), std::string(field.value()));
  const std::string& target = _request.target;
  const auto query = target.find('?');
  _request.path = httplib::detail::decode_url(target.substr(0, query), false);
  if (query != std::string::npos) httplib::detail::parse_query_text(target.substr(query + 1), _request.params);
  beast::error_code ignored;
  const auto peer = _stream.socket().remote_endpoint(ignored);
  _request.remote_addr = ignored ? std::string() : peer.address().to_string();
  _request.remote_port = ignored ? -1 : peer.port();
  _keepAlive = header.keep_alive();
  _head = header.method() == http::verb::head;

  if (header.method() == http::verb::post) {
    // No stated length (chunked) or more than the route takes: refused on
    // the header, and the connection closes with the body unread.
    const bool chunked = _parser->chunked();
    const auto length = _parser->content_length();
    if (chunked || (length && *length > BodyLimit())) return Refuse(413);
    if (beast::iequals(header[http::field::expect], "100-continue")) {
      auto self = shared_from_this();
      auto line = std::make_shared<std::string>("HTTP/1.1 100 Continue\r\n\r\n");
      net::async_write(_stream, net::buffer(*line), [self, line](beast::error_code writeError, std::size_t) {
        if (writeError) return self->Finish();
        self->ReadBody();
      });
      return;
    }
  }
  ReadBody();
}

void HttpSession::ReadBody() {
  _parser->body_limit(BodyLimit());
  _stream.expires_after(_front.limits.body);
  http::async_read(_stream, _buffer, *_parser,
                   [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnBody(error); });
}

void HttpSession::OnBody(beast::error_code error) {
  if (error == http::error::body_limit) return Refuse(413);
  if (error == beast::error::timeout || error == net::error::eof || error == net::error::connection_reset ||
      error == http::error::partial_message) {
    return Finish();
  }
  if (error) {
    Platform::Log::Debug("[FennicServer]", "body unreadable: ", error.message());
    return Refuse(422);
  }
  _request.body = std::move(_parser->get().body());
  // A Range header that does not parse is ignored, as HTTP says.
  if (_request.has_header("Range") &&
      !httplib::detail::parse_range_header(_request.get_header_value("Range"), _request.ranges)) {
    _request.ranges.clear();
  }
  _stream.expires_never();
  Decide();
}

std::size_t HttpSession::BodyLimit() const {
  return std::min(_front.maxBodyBytes, _front.router.BodyLimitOf(_request.path));
}

void HttpSession::Decide() {
  SetBusy(true);
  if (_request.method == "POST") {
    // Game endpoints touch the database: decided off the loop, on the
    // bounded pool, and answered back on this connection's strand.
    net::post(*_front.workers, [self = shared_from_this()] {
      self->_front.router.ServePost(self->_request, self->_response);
      net::post(self->_stream.get_executor(), [self] { self->Answer(); });
    });
    return;
  }
  if (_request.method == "GET" || _request.method == "HEAD") {
    _front.router.ServeGet(_request, _response, &_file);
  } else {
    _response.status = 405;
  }
  Answer();
}

void HttpSession::Refuse(int status) {
  _response = httplib::Response();
  _response.status = status;
  // What was not read of the request goes with the connection.
  _keepAlive = false;
  _bodyUnread = true;
  if (_front.refusal) _front.refusal(_request, _response);
  Answer();
}

void HttpSession::Answer() {
  if (_response.status == -1) _response.status = 200;
  if (_front.draining) _keepAlive = false;
  if (_response.has_header("Connection") && beast::iequals(_response.get_header_value("Connection"), "close")) {
    _keepAlive = false;
  }
  std::string body;
  _offset = 0;
  _end = 0;
  std::size_t length = _response.body.size();
  const bool streamed = _file.fd >= 0 || static_cast<bool>(_response.content_provider_);
  if (streamed) {
    _end = _file.fd >= 0 ? static_cast<std::size_t>(_file.size) : _response.content_length_;
    length = _end;
    // One range of a file: 206 with its place in the file; more than one
    // is answered whole, which HTTP allows.
    if (_response.status == 200 && _request.ranges.size() == 1) {
      auto [first, last] = _request.ranges.front();
      const auto size = static_cast<ssize_t>(_end);
      if (first < 0) {
        first = std::max<ssize_t>(0, size - last);
        last = size - 1;
      }
      if (last < 0 || last >= size) last = size - 1;
      if (first <= last && first < size) {
        _response.status = 206;
        _response.set_header("Content-Range", "bytes " + std::to_string(first) + "-" + std::to_string(last) + "/" +
                                                  std::to_string(size));
        _offset = static_cast<std::size_t>(first);
        _end = static_cast<std::size_t>(last) + 1;
        length = _end - _offset;
      }
    }
  } else {
    body = std::move(_response.body);
  }
  if (_response.status == 304) length = 0;
  auto text = std::make_shared<std::string>(HeaderBlock(_response.status, _response.headers, length, _keepAlive));
  if (_head || _response.status == 304) {
    _end = _offset;
  } else if (!streamed) {
    *text += body;  // headers and a short body in one write
  } else if (_file.fd >= 0 && _end - _offset <= kPieceBytes) {
    // A small file goes out with its headers in one write too: a second
    // packet for a few kilobytes costs more than the copy.
    const std::size_t header = text->size();
    text->resize(header + (_end - _offset));
    const ssize_t got = ::pread(_file.fd, text->data() + header, _end - _offset, static_cast<off_t>(_offset));
    if (got != static_cast<ssize_t>(_end - _offset)) return Finish();
    _offset = _end;
  }
  auto self = shared_from_this();
  _stream.expires_after(_front.limits.body);  // a client that does not read is dropped
  net::async_write(_stream, net::buffer(*text), [self, text](beast::error_code error, std::size_t) {
    if (error) return self->Finish();
    if (self->_file.fd >= 0) return self->SendFile();
    self->WriteNextPiece();
  });
}

// A file goes out a piece at a time, read on the loop between writes, so a
// slow reader holds memory for one piece and no thread at all.
void HttpSession::WriteNextPiece() {
  if (_offset >= _end) {
    if (_bodyUnread) return DrainAndClose();
    if (!_keepAlive) return Finish();
    return WaitForRequest();
  }
  _piece.clear();
  httplib::DataSink sink;
  sink.write = [this](const char* data, std::size_t size) {
    _piece.append(data, size);
    return true;
  };
  sink.is_writable = [] { return true; };
  const std::size_t want = std::min(kPieceBytes, _end - _offset);
  if (!_response.content_provider_(_offset, want, sink) || _piece.empty()) return Finish();
  _offset += _piece.size();
  _stream.expires_after(_front.limits.body);
  net::async_write(_stream, net::buffer(_piece), [self = shared_from_this()](beast::error_code error, std::size_t) {
    if (error) return self->Finish();
    self->WriteNextPiece();
  });
}

// The kernel copies the file to the socket; when the socket is full the
// session waits until it can write again, under the body time-out, holding
// no thread meanwhile.
void HttpSession::SendFile() {
  auto& socket = _stream.socket();
  beast::error_code error;
  socket.native_non_blocking(true, error);
  if (error) return Finish();
  while (_offset < _end) {
    auto offset = static_cast<off_t>(_offset);
    const ssize_t sent = ::sendfile(socket.native_handle(), _file.fd, &offset, _end - _offset);
    if (sent > 0) {
      _offset = static_cast<std::size_t>(offset);
      continue;
    }
    if (sent < 0 && errno == EINTR) continue;
    if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      _writeTimer.expires_after(_front.limits.body);
      _writeTimer.async_wait([self = shared_from_this()](beast::error_code waited) {
        if (!waited) self->_stream.socket().cancel();
      });
      socket.async_wait(net::ip::tcp::socket::wait_write, [self = shared_from_this()](beast::error_code waited) {
        self->_writeTimer.cancel();
        if (waited) return self->Finish();
        self->SendFile();
      });
      return;
    }
    // An error, or a file that shrank under us: the answer ends early
    // rather than carrying bytes that are not the file's.
    return Finish();
  }
  _file = FileAnswer();
  WriteNextPiece();  // nothing left: on to the next request
}

// Closing a socket with unread bytes in it resets the connection, and the
// peer may lose the answer it has not read yet. So the sending side closes
// first, and what the peer still sends is read and dropped for a short
// while (a bounded amount) before the socket closes.
void HttpSession::DrainAndClose() {
  if (_drained == 0) {
    beast::error_code ignored;
    _stream.socket().shutdown(net::ip::tcp::socket::shutdown_send, ignored);
    _stream.expires_after(std::chrono::seconds(2));  // once, for the whole drain
  }
  _buffer.clear();
  _stream.async_read_some(_buffer.prepare(64 * 1024), [self = shared_from_this()](beast::error_code error, std::size_t n) {
    self->_drained += n + 1;
    if (error || self->_drained > kMostDrainedBytes) return self->Finish();
    self->DrainAndClose();
  });
}

void HttpSession::SetBusy(bool busy) {
  if (busy == _busy) return;
  _busy = busy;
  _front.busy += busy ? 1 : -1;
}

void HttpSession::Finish() {
  SetBusy(false);
  beast::error_code ignored;
  _stream.socket().shutdown(net::ip::tcp::socket::shutdown_send, ignored);
  _stream.close();
}

}  // namespace Server
