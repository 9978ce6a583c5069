#include "server/content/content_service.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "server/content/file_validators.h"
#include "server/content/safe_file.h"

namespace Server {

namespace {

std::string MimeTypeOf(const std::string& path) {
  const auto dot = path.rfind('.');
  const std::string extension = dot == std::string::npos ? "" : path.substr(dot + 1);
  if (extension == "json") return "application/json";
  if (extension == "txt" || extension == "version") return "text/plain";
  if (extension == "png") return "image/png";
  return "application/octet-stream";
}

std::string ReplaceBase(std::string text, const std::string& base) {
  static constexpr std::string_view kBase = "{base}";
  for (auto at = text.find(kBase); at != std::string::npos; at = text.find(kBase, at + base.size())) {
    text.replace(at, kBase.size(), base);
  }
  return text;
}

// A request path for a log line: control characters shown as '?' and the
// length capped, so a hostile path cannot forge or flood log lines.
std::string Printable(std::string_view path) {
  std::string text;
  for (char c : path.substr(0, 200)) text.push_back(static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c);
  if (path.size() > 200) text += "...";
  return text;
}

// A range request must name bytes inside the file; otherwise the answer is
// 416 with the file's length, as HTTP asks.
bool RangesSatisfiable(const httplib::Request& request, std::uint64_t size) {
  for (const auto& [first, last] : request.ranges) {
    if (first < 0) {
      if (last <= 0) return false;  // a suffix range "-N" needs N > 0
      continue;
    }
    if (static_cast<std::uint64_t>(first) >= size) return false;
    if (last >= 0 && last < first) return false;
  }
  return true;
}

}  // namespace

ContentService::ContentService(std::string contentDir, ServerSettings settings, std::string baseUrl)
    : _contentDir(std::move(contentDir)), _settings(std::move(settings)), _baseUrl(std::move(baseUrl)) {}

void ContentService::Mount(Router& router) const {
  router.GetPrefix(kPrefix, [this](const RouteRequest& request, httplib::Response& response) {
    Serve(request, response);
  });
}

std::string ContentService::BackupFileText() const {
  nlohmann::ordered_json file;
  file["self"] = ReplaceBase(_settings.BackupSelf, _baseUrl);
  file["bundle"] = ReplaceBase(_settings.BackupBundle, _baseUrl);
  file["server"] = ReplaceBase(_settings.BackupServer, _baseUrl);
  return file.dump();
}

void ContentService::Serve(const RouteRequest& request, httplib::Response& response) const {
  if (request.file == nullptr) {
    Platform::Log::Error("Content", "this front cannot send files");
    response.status = 500;
    return;
  }
  if (!_settings.BackupFilePath.empty() && request.rest == _settings.BackupFilePath) {
    response.set_content(BackupFileText(), "text/plain");
    return;
  }
  // "name/" names a folder, and folders are not served, even when "name"
  // is a file.
  if (request.rest.empty() || request.rest.back() == '/') {
    response.status = 404;
    return;
  }
  auto opened = OpenFileBelow(_contentDir, request.rest);
  if (!opened) {
    if (opened.status().code() == 403) Platform::Log::Warning("Content", "refused ", Printable(request.path), ": ", opened.error());
    response.status = opened.status().code();
    return;
  }
  const std::uint64_t size = opened->size;
  response.set_header("ETag", EntityTagOf(*opened));
  response.set_header("Last-Modified", HttpDateOf(static_cast<std::time_t>(opened->modifiedNs / 1'000'000'000)));
  if (ClientCopyIsCurrent(*opened, request.http.get_header_value("If-None-Match"),
                          request.http.get_header_value("If-Modified-Since"))) {
    response.status = 304;
    return;
  }
  if (!request.http.ranges.empty() && !RangesSatisfiable(request.http, size)) {
    response.status = 416;
    response.set_header("Content-Range", "bytes */" + std::to_string(size));
    return;
  }
  response.set_header("Accept-Ranges", "bytes");
  // The listener sends the file itself, the range applied: a range may end
  // past the file ("bytes=8-100" of ten bytes is 8-9), which it clamps.
  response.set_header("Content-Type", MimeTypeOf(request.rest));
  auto file = std::make_shared<FileHandle>(std::move(opened->handle));
  *request.file = FileAnswer{file, file->fd(), size};
}

}  // namespace Server
