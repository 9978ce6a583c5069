#pragma once
// The HTTP client: requests run on libcurl's multi interface and advance only
// inside Poll(), which the frame loop calls once a frame and which never
// waits. Each request ends with exactly one callback, run from Poll() on the
// calling thread (never from inside Start()).
//
// TLS certificates and host names are always verified. Only http and https
// are spoken, and redirects may lead only to those; file:// is allowed for a
// request that asks for it (local pictures).

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

class Engine;
class HttpCall;

// One part of a multipart form: a text field, or a file part when `fileName`
// is set (its bytes are `value`).
struct HttpFormPart {
  std::string name;
  std::string value;
  std::string fileName;
  std::string contentType;
};

struct HttpProgress {
  std::uint64_t received = 0;
  std::uint64_t expected = 0;  // 0 while the size is unknown
  std::uint64_t sent = 0;
  std::uint64_t toSend = 0;
};

enum class HttpMethod { Get, Post };

struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  // The raw body of a POST (ignored when `form` has parts).
  std::string body;
  // A multipart form POST when not empty.
  std::vector<HttpFormPart> form;
  // Whole request, connection included; 0 waits for ever.
  std::chrono::milliseconds timeout{0};
  // When set, the answer goes to this file (through a temporary file in the
  // same folder, renamed on success) instead of to the response body.
  std::filesystem::path downloadTo;
  // Lets this request read a file:// URL.
  bool allowFile = false;
  // Largest answer accepted, in bytes; 0 means the client's setting for
  // answers kept in memory and no limit for downloads to a file.
  std::uint64_t maxBodyBytes = 0;
  // Called from Poll() when the counts have moved since the last call.
  std::function<void(const HttpProgress&)> onProgress;
  // When set, a redirect is followed only to the request's own origin
  // (scheme, host and port) or to one of these hosts; any other ends the
  // request with an error naming the refused address.
  std::optional<std::vector<std::string>> redirectHosts;

  static HttpRequest Get(std::string url, std::chrono::milliseconds timeout = {});
  // A POST of `json` with "Content-Type: application/json".
  static HttpRequest PostJson(std::string url, std::string json, std::chrono::milliseconds timeout = {});
  static HttpRequest PostForm(std::string url, std::vector<HttpFormPart> form, std::chrono::milliseconds timeout = {});
  static HttpRequest Download(std::string url, std::filesystem::path to, std::chrono::milliseconds timeout = {});
};

struct HttpResponse {
  // The HTTP status; 0 when no answer came (and for a file:// read).
  long status = 0;
  // The answer body (empty for a download to a file).
  std::string body;
  // Empty exactly on success (a 2xx answer received whole, and for a
  // download, saved). For a status that is not 2xx: the status and its
  // reason ("404 Not Found"); for a transport failure: libcurl's text for
  // the failure, then ": " and its detail when there is one ("Timeout was
  // reached: Operation timed out after 30001 milliseconds ...").
  std::string error;

  bool ok() const { return error.empty(); }
};

// The standard reason phrase of an HTTP status ("Not Found"), or "" for a
// code without one.
std::string_view HttpReasonPhrase(long status);

struct HttpClientSettings {
  // Cap on an answer kept in memory, so a hostile server cannot exhaust it.
  std::uint64_t maxBodyBytes = 32ull * 1024 * 1024;
  // A CA bundle to trust instead of the system's; empty for the system's.
  std::string caFile;
};

class HttpClient {
 public:
  using RequestId = std::uint64_t;
  using Callback = std::function<void(HttpResponse)>;

  explicit HttpClient(HttpClientSettings settings = {});
  // Requests still running are dropped without their callbacks; their
  // temporary download files are removed. Not from inside one of its own
  // callbacks.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Queues the request and returns at once; `done` runs from a later Poll().
  // A request that cannot even start (a bad URL, a download folder that
  // cannot be written) also reports through `done`, from the next Poll().
  RequestId Start(HttpRequest request, Callback done);
  // Drops a request: no callback, no file left behind. Unknown ids are ignored.
  void Cancel(RequestId id);

  // Moves every running request on as far as it can go without waiting, then
  // runs the progress and completion callbacks that are due.
  void Poll();

  // Requests started and not yet reported.
  std::size_t Pending() const;

  // Polls this client from the engine's BeforeUpdate phase, once a frame, so
  // behaviours and routines see an answer in the frame it is reported. The
  // hook goes with the client or the engine, whichever goes first.
  void PollEachFrame(Engine& engine);

  const HttpClientSettings& settings() const;

 private:
  friend class HttpCall;
  struct Impl;
  // Cancels through a call that may outlive its client.
  static void CancelIfAlive(const std::weak_ptr<Impl>& client, RequestId id);

  // Shared so that an HttpCall can tell whether its client still lives.
  std::shared_ptr<Impl> _impl;
};

}  // namespace Platform
