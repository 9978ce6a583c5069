/*
 * Drives a single request through libcurl, from options to finished response. Prepare builds the
 * easy handle and, for a download, opens a temporary file. While the transfer runs, libcurl calls
 * back into OnHeader, OnBody and OnProgress with the object's own pointer, and these collect
 * bytes, counts and the reason for a stop in its fields. Finish then turns libcurl's result and
 * those fields into an HttpResponse, so it must come after a successful Prepare and only once. A
 * transfer dropped before Finish is cleaned up by the destructor.
 */
#include "platform/core/net/http_transfer.h"

#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>
#include <cstring>
#include <system_error>

#include "platform/core/app_version.h"

namespace Platform {
namespace {

// With a known phrase 404 becomes "404 Not Found"; a code without one gives the bare number, with
// no trailing space.
std::string StatusError(long status) {
  const std::string_view phrase = HttpReasonPhrase(status);
  return phrase.empty() ? std::to_string(status) : std::to_string(status) + " " + std::string(phrase);
}

const std::string& UserAgent() {
  static const std::string agent = "Fennic/" + std::string(AppVersion());
  return agent;
}

}  // namespace

HttpTransfer::HttpTransfer(HttpClient::RequestId id, HttpRequest request, HttpClient::Callback done)
    : _id(id), _request(std::move(request)), _done(std::move(done)) {}

// Also covers a transfer dropped halfway or one whose Prepare stopped early, hence the null
// checks. After Finish the file is closed and _tempPath is empty, so nothing on disk is touched
// here.
HttpTransfer::~HttpTransfer() {
  if (_file != nullptr) {
    std::fclose(_file);
    _file = nullptr;
  }
  RemoveDownloadFile();
  if (_mime != nullptr) curl_mime_free(_mime);
  if (_headers != nullptr) curl_slist_free_all(_headers);
  if (_easy != nullptr) curl_easy_cleanup(_easy);
}

HttpResponse HttpTransfer::NotStarted(std::string error) {
  HttpResponse response;
  response.error = std::move(error);
  return response;
}

std::string HttpTransfer::Prepare(const HttpClientSettings& settings) {
  _easy = curl_easy_init();
  if (_easy == nullptr) return curl_easy_strerror(CURLE_OUT_OF_MEMORY);
  const bool download = !_request.downloadTo.empty();
  // Zero means no limit from here on. A request that sets no maximum gets 0 for a download and the
  // client's setting otherwise, which is 33554432 bytes by default.
  _limit = _request.maxBodyBytes != 0 ? _request.maxBodyBytes : download ? 0 : settings.maxBodyBytes;

  curl_easy_setopt(_easy, CURLOPT_URL, _request.url.c_str());
  // The handle now holds raw pointers to this object and its error buffer, so the object must stay
  // at one address until the handle is cleaned up.
  curl_easy_setopt(_easy, CURLOPT_PRIVATE, this);
  curl_easy_setopt(_easy, CURLOPT_ERRORBUFFER, _errorDetail);
  // Keeps libcurl from using signals, which act on the whole process, for its timeouts.
  curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(_easy, CURLOPT_USERAGENT, UserAgent().c_str());
  curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, _request.allowFile ? "http,https,file" : "http,https");
  // A server may send us elsewhere, but never to a local file.
  curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, 10L);
  curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!settings.caFile.empty()) curl_easy_setopt(_easy, CURLOPT_CAINFO, settings.caFile.c_str());
  // Left unset, libcurl puts no limit on the whole request, which is what a timeout of 0 promises.
  if (_request.timeout.count() > 0) {
    curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, static_cast<long>(_request.timeout.count()));
  }
  // Tests that a list is present, not that it has entries: an empty list still confines redirects
  // to the request's own origin. RedirectAllowed dereferences the list and relies on being reached
  // only through this callback.
  if (_request.redirectHosts) {
    curl_easy_setopt(_easy, CURLOPT_HEADERFUNCTION, &HttpTransfer::OnHeader);
    curl_easy_setopt(_easy, CURLOPT_HEADERDATA, this);
  }
  curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBody);
  curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
  // A stated length above the limit is refused before any byte arrives; the
  // write callback enforces it for answers of unstated length.
  if (_limit != 0) curl_easy_setopt(_easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_limit));
  // libcurl leaves progress calls off by default, so without a listener OnProgress never runs.
  if (_request.onProgress) {
    curl_easy_setopt(_easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(_easy, CURLOPT_XFERINFOFUNCTION, &HttpTransfer::OnProgress);
    curl_easy_setopt(_easy, CURLOPT_XFERINFODATA, this);
  }

  for (const auto& [name, value] : _request.headers) {
    const std::string line = name + ": " + value;
    _headers = curl_slist_append(_headers, line.c_str());
  }
  if (_request.method == HttpMethod::Post) {
    // No "Expect: 100-continue" round trip before larger bodies.
    _headers = curl_slist_append(_headers, "Expect:");
    if (!_request.form.empty()) {
      _mime = curl_mime_init(_easy);
      for (const HttpFormPart& part : _request.form) {
        curl_mimepart* field = curl_mime_addpart(_mime);
        curl_mime_name(field, part.name.c_str());
        curl_mime_data(field, part.value.data(), part.value.size());
        if (!part.fileName.empty()) curl_mime_filename(field, part.fileName.c_str());
        if (!part.contentType.empty()) curl_mime_type(field, part.contentType.c_str());
      }
      curl_easy_setopt(_easy, CURLOPT_MIMEPOST, _mime);
    } else {
      // libcurl keeps this pointer and does not copy the bytes, so _request.body must stay
      // unchanged until the transfer ends. The explicit size lets a body contain zero bytes.
      curl_easy_setopt(_easy, CURLOPT_POSTFIELDS, _request.body.data());
      curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
    }
  } else {
    curl_easy_setopt(_easy, CURLOPT_HTTPGET, 1L);
  }
  // The list is not copied either; it stays in _headers until the destructor frees it.
  if (_headers != nullptr) curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);

  return download ? OpenDownloadFile() : std::string();
}

std::string HttpTransfer::OpenDownloadFile() {
  // The temporary file sits next to the target so the final rename is a
  // single atomic step on the same file system; the name is unique to this
  // process and request, so parallel downloads of one file do not collide.
  const std::filesystem::path& target = _request.downloadTo;
  std::filesystem::path temp = target;
  temp += ".part-" + std::to_string(::getpid()) + "-" + std::to_string(_id);
  // O_EXCL makes an existing file of that name an error instead of something to overwrite. For
  // target "map.png", process 4120 and request 7 the name is "map.png.part-4120-7".
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return "cannot write " + temp.string() + ": " + std::strerror(errno);
  _file = ::fdopen(fd, "wb");
  if (_file == nullptr) {
    ::close(fd);
    std::filesystem::remove(temp);
    return "cannot write " + temp.string();
  }
  // Set only once the file is open and ours, so RemoveDownloadFile can never delete a file this
  // transfer did not create.
  _tempPath = std::move(temp);
  return {};
}

// Does nothing when there is no temporary file or it was already renamed. The error_code overload
// keeps a failed removal from throwing, which matters because the destructor calls this.
void HttpTransfer::RemoveDownloadFile() {
  if (_tempPath.empty()) return;
  std::error_code ignored;
  std::filesystem::remove(_tempPath, ignored);
  _tempPath.clear();
}

std::size_t HttpTransfer::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
  auto* transfer = static_cast<HttpTransfer*>(self);
  const std::size_t bytes = size * count;
  // A chunk that would cross the limit is refused whole. With a limit of 100 and 90 bytes
  // received, 10 more are accepted and 11 end the transfer. The flag lets TransportError name the
  // cause, as libcurl itself sees only a failed write.
  if (transfer->_limit != 0 && transfer->_received + bytes > transfer->_limit) {
    transfer->_overLimit = true;
    return CURL_WRITEFUNC_ERROR;
  }
  if (transfer->_file != nullptr) {
    if (std::fwrite(data, 1, bytes, transfer->_file) != bytes) return CURL_WRITEFUNC_ERROR;
  } else {
    transfer->_body.append(data, bytes);
  }
  transfer->_received += bytes;
  return bytes;
}

std::size_t HttpTransfer::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
  auto* transfer = static_cast<HttpTransfer*>(self);
  const std::size_t bytes = size * count;
  // The data libcurl passes is not null-terminated, so it is read through a view of known length.
  // Trimming the line end changes only the view; the return value must still be the full byte
  // count, or libcurl aborts.
  std::string_view line(data, bytes);
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
  if (line.rfind("HTTP/", 0) == 0) {
    // "HTTP/1.1 302 Found": a new answer begins (after each redirect too).
    const std::size_t space = line.find(' ');
    // atol stops at the first non-digit, so "302 Found" gives 302. A line without a space gives 0,
    // which the range check below treats as no redirect.
    transfer->_headerStatus = space == std::string_view::npos ? 0 : std::atol(std::string(line.substr(space + 1)).c_str());
    return bytes;
  }
  constexpr std::string_view kLocation = "location:";
  if (transfer->_headerStatus < 300 || transfer->_headerStatus > 399 || line.size() < kLocation.size() ||
      ::strncasecmp(line.data(), kLocation.data(), kLocation.size()) != 0)
    return bytes;
  std::string_view value = line.substr(kLocation.size());
  while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
  const std::string location(value);
  if (transfer->RedirectAllowed(location)) return bytes;
  transfer->_refusedRedirect = location;
  return 0;  // ends the transfer
}

// Compares the target with the origin of the request's first URL, not of the previous hop, so a
// chain through a listed host may still return home. Anything that cannot be parsed counts as
// refused.
bool HttpTransfer::RedirectAllowed(const std::string& location) const {
  char* current = nullptr;
  if (curl_easy_getinfo(_easy, CURLINFO_EFFECTIVE_URL, &current) != CURLE_OK || current == nullptr) return false;
  // Origins as libcurl itself reads them, the redirect resolved against the
  // address that answered with it.
  struct Origin {
    std::string scheme, host, port;
  };
  auto originOf = [](const char* base, const std::string* relative) -> std::optional<Origin> {
    CURLU* url = curl_url();
    if (url == nullptr) return std::nullopt;
    bool ok = curl_url_set(url, CURLUPART_URL, base, 0) == CURLUE_OK;
    // Setting a URL on a handle that already has one resolves it against the first, so a location
    // of "/next" keeps the scheme, host and port of the answering address.
    if (ok && relative != nullptr) ok = curl_url_set(url, CURLUPART_URL, relative->c_str(), 0) == CURLUE_OK;
    Origin origin;
    for (auto [part, out] : {std::pair{CURLUPART_SCHEME, &origin.scheme}, std::pair{CURLUPART_HOST, &origin.host},
                             std::pair{CURLUPART_PORT, &origin.port}}) {
      char* text = nullptr;
      // CURLU_DEFAULT_PORT fills in the port a URL leaves out, so an https address without a port
      // and the same one with 443 compare equal. After one part fails, ok stays false and the rest
      // are skipped.
      if (ok && curl_url_get(url, part, &text, part == CURLUPART_PORT ? CURLU_DEFAULT_PORT : 0) == CURLUE_OK) {
        *out = text;
        for (char& c : *out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      } else {
        ok = false;
      }
      curl_free(text);
    }
    curl_url_cleanup(url);
    return ok ? std::optional<Origin>(origin) : std::nullopt;
  };
  const auto from = originOf(_request.url.c_str(), nullptr);
  const auto to = originOf(current, &location);
  if (!from || !to) return false;
  if (to->scheme == from->scheme && to->host == from->host && to->port == from->port) return true;
  // Only the host name is compared here, without regard to case; scheme and port play no part.
  for (const std::string& host : *_request.redirectHosts) {
    std::string lower = host;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // IPv6 hosts come back in brackets.
    if (to->host == lower || to->host == "[" + lower + "]") return true;
  }
  return false;
}

int HttpTransfer::OnProgress(void* self, curl_off_t downTotal, curl_off_t downNow, curl_off_t upTotal,
                             curl_off_t upNow) {
  // Only noted here: listeners run from Poll(), outside libcurl, where they
  // may safely start or cancel requests.
  auto* transfer = static_cast<HttpTransfer*>(self);
  // libcurl passes each total before its current count, while HttpProgress holds the current count
  // first, hence the swapped order.
  const HttpProgress now{static_cast<std::uint64_t>(downNow), static_cast<std::uint64_t>(downTotal),
                         static_cast<std::uint64_t>(upNow), static_cast<std::uint64_t>(upTotal)};
  HttpProgress& last = transfer->_progress;
  if (now.received != last.received || now.expected != last.expected || now.sent != last.sent ||
      now.toSend != last.toSend) {
    last = now;
    transfer->_progressMoved = true;
  }
  return 0;
}

// Clears the flag as it reads, so several OnProgress calls between two polls reach the listener as
// one report with the latest counts.
bool HttpTransfer::TakeProgress(HttpProgress& out) {
  if (!_progressMoved || !_request.onProgress) return false;
  _progressMoved = false;
  out = _progress;
  return true;
}

bool HttpTransfer::IsFileUrl() const {
  const char* scheme = nullptr;
  return curl_easy_getinfo(_easy, CURLINFO_SCHEME, &scheme) == CURLE_OK && scheme != nullptr &&
         ::strcasecmp(scheme, "file") == 0;
}

// Our own stops come first, because libcurl reports both as a plain write error. The size message
// starts with the same text libcurl gives when it refuses a stated length itself.
std::string HttpTransfer::TransportError(CURLcode result) const {
  if (!_refusedRedirect.empty())
    return "redirect to " + _refusedRedirect + " refused: not the same origin nor a listed host";
  if (_overLimit) {
    return std::string(curl_easy_strerror(CURLE_FILESIZE_EXCEEDED)) + ": the answer is larger than " +
           std::to_string(_limit) + " bytes";
  }
  std::string text = curl_easy_strerror(result);
  if (_errorDetail[0] != '\0') {
    text += ": ";
    text += _errorDetail;
  }
  return text;
}

HttpResponse HttpTransfer::Finish(CURLcode result) {
  HttpResponse response;
  curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &response.status);
  bool fileWritten = true;
  if (_file != nullptr) {
    // Closing flushes the last buffered bytes, so a full disk may show only here. It must happen
    // before the rename, or an incomplete file could replace the target.
    fileWritten = std::fclose(_file) == 0;
    _file = nullptr;
  }
  if (result != CURLE_OK) {
    response.error = TransportError(result);
  } else if (!IsFileUrl() && (response.status < 200 || response.status > 299)) {
    response.error = StatusError(response.status);
  } else if (!fileWritten) {
    response.error = "cannot write " + _tempPath.string();
  } else if (!_tempPath.empty()) {
    std::error_code failure;
    std::filesystem::rename(_tempPath, _request.downloadTo, failure);
    if (failure) {
      response.error = "cannot save " + _request.downloadTo.string() + ": " + failure.message();
    } else {
      // The temporary name no longer exists after the rename; clearing it turns the removal below
      // into a no-op. Every failing branch keeps the path, so its file is deleted and the target
      // stays as it was.
      _tempPath.clear();
    }
  }
  RemoveDownloadFile();
  // Handed over on errors too, so a caller can read the text a server sends with a 404. A
  // download's bytes went to the file, so its body is empty.
  response.body = std::move(_body);
  return response;
}

}  // namespace Platform
