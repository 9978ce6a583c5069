/*
 * Builds the cache validators of an opened file and decides whether a client's copy still matches.
 * ClientCopyIsCurrent formats the tag afresh from the opened file and looks for it in
 * If-None-Match; the date is parsed only when that header is empty. No state is kept between
 * calls.
 */
#include "server/content/file_validators.h"

#include <cstdio>

namespace Server {

namespace {

constexpr std::int64_t kNanosPerSecond = 1'000'000'000;

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// If-None-Match compares weakly: "W/" on either side does not matter.
bool TagListNames(std::string_view list, std::string_view tag) {
  if (Trim(list) == "*") return true;
  while (!list.empty()) {
    const auto comma = list.find(',');
    std::string_view entry = Trim(list.substr(0, comma));
    if (entry.starts_with("W/")) entry.remove_prefix(2);
    if (entry == tag) return true;
    // The last entry has no comma, and npos + 1 wraps to 0, so without this break the list would
    // never shrink.
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return false;
}

}  // namespace

std::string EntityTagOf(const OpenedFile& file) {
  char tag[80];
  // Inode 255, size 16 and time 1 give "ff-10-1", with the quotes as part of the tag.
  std::snprintf(tag, sizeof(tag), "\"%llx-%llx-%llx\"", static_cast<unsigned long long>(file.inode),
                static_cast<unsigned long long>(file.size), static_cast<unsigned long long>(file.modifiedNs));
  return tag;
}

std::string HttpDateOf(std::time_t seconds) {
  std::tm parts{};
  ::gmtime_r(&seconds, &parts);
  char text[40];
  std::strftime(text, sizeof(text), "%a, %d %b %Y %H:%M:%S GMT", &parts);
  return text;
}

std::optional<std::time_t> ParseHttpDate(std::string_view text) {
  const std::string copy(Trim(text));
  std::tm parts{};
  const char* end = ::strptime(copy.c_str(), "%a, %d %b %Y %H:%M:%S GMT", &parts);
  // strptime stops where the pattern ends, so trailing text has to be refused here.
  if (end == nullptr || *end != '\0') return std::nullopt;
  return ::timegm(&parts);
}

bool ClientCopyIsCurrent(const OpenedFile& file, std::string_view ifNoneMatch, std::string_view ifModifiedSince) {
  if (!ifNoneMatch.empty()) return TagListNames(ifNoneMatch, EntityTagOf(file));
  if (ifModifiedSince.empty()) return false;
  // Dates are whole seconds, as Last-Modified gave them; a change within
  // the same second shows in the ETag only.
  const auto since = ParseHttpDate(ifModifiedSince);
  // 1,500,000,000 ns divides down to second 1, which a header date of second 1 covers. A date that
  // does not parse counts as not current.
  return since && file.modifiedNs / kNanosPerSecond <= *since;
}

}  // namespace Server
