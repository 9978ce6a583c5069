#pragma once
// One request on one libcurl easy handle: its options, the buffers and the
// download file it writes, and the response it makes when it ends. Internal
// to the HTTP client; nothing outside platform/core/net includes this.

#include <curl/curl.h>

#include <cstdio>

#include "platform/core/net/http_client.h"

namespace Platform {

class HttpTransfer {
 public:
  HttpTransfer(HttpClient::RequestId id, HttpRequest request, HttpClient::Callback done);
  // Removes a download's temporary file when the transfer never finished.
  ~HttpTransfer();
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  // Sets every option on a new easy handle and opens the download file.
  // Returns the failure text when the request cannot start.
  std::string Prepare(const HttpClientSettings& settings);
  CURL* easy() const { return _easy; }
  HttpClient::RequestId id() const { return _id; }

  // True (and the counts in `out`) when they moved since the last call and
  // someone listens.
  bool TakeProgress(HttpProgress& out);
  const std::function<void(const HttpProgress&)>& progressListener() const { return _request.onProgress; }

  // Closes the download file, renames or removes it, and says how it went.
  HttpResponse Finish(CURLcode result);
  // A response for a request that never started.
  static HttpResponse NotStarted(std::string error);

  HttpClient::Callback TakeCallback() { return std::move(_done); }

 private:
  static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
  static int OnProgress(void* self, curl_off_t downTotal, curl_off_t downNow, curl_off_t upTotal, curl_off_t upNow);
  static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);
  // Whether a redirect to `location` (as the answer to the current URL
  // gives it) may be followed under the request's redirect hosts.
  bool RedirectAllowed(const std::string& location) const;
  std::string OpenDownloadFile();
  void RemoveDownloadFile();
  std::string TransportError(CURLcode result) const;
  bool IsFileUrl() const;

  HttpClient::RequestId _id;
  HttpRequest _request;
  HttpClient::Callback _done;

  CURL* _easy = nullptr;
  curl_slist* _headers = nullptr;
  curl_mime* _mime = nullptr;
  char _errorDetail[CURL_ERROR_SIZE] = {};

  std::string _body;
  std::FILE* _file = nullptr;
  std::filesystem::path _tempPath;
  std::uint64_t _received = 0;
  std::uint64_t _limit = 0;
  bool _overLimit = false;
  long _headerStatus = 0;         // of the answer whose headers are arriving
  std::string _refusedRedirect;   // the address a redirect was refused to

  HttpProgress _progress;
  bool _progressMoved = false;
};

}  // namespace Platform
