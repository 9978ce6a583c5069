/*
 * Turns a link into a target and a positive id, or into an error giving the reason. ParseDeepLink
 * checks length, scheme, host and id in that order and stops at the first failure. Refusals go
 * through Refuse, which quotes the link only as LinkForLog escapes it. No state is kept between
 * calls.
 */
#include "framework/native/deep_link.h"

#include <cctype>
#include <charconv>

namespace ClientFramework {

namespace {

constexpr std::string_view kScheme = "fennic://";
constexpr std::size_t kMaxLinkLength = 256;
constexpr std::size_t kMaxLogLength = 128;

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The casts matter: std::tolower is undefined for negative values, which a plain char can hold
    // for non-ASCII bytes.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

Platform::Result<DeepLink> Refuse(std::string_view url, const char* why) {
  return Platform::Result<DeepLink>::Fail("link \"" + LinkForLog(url) + "\" refused: " + why);
}

}  // namespace

Platform::Result<DeepLink> ParseDeepLink(std::string_view url) {
  if (url.size() > kMaxLinkLength) return Refuse(url, "too long");
  if (url.size() < kScheme.size() || !EqualsIgnoringCase(url.substr(0, kScheme.size()), kScheme)) {
    return Refuse(url, "not a fennic:// link");
  }
  const std::string_view rest = url.substr(kScheme.size());
  const std::size_t slash = rest.find('/');
  if (slash == std::string_view::npos) return Refuse(url, "no id");
  const std::string_view host = rest.substr(0, slash);
  DeepLink link;
  if (EqualsIgnoringCase(host, "game")) {
    link.target = EDeepLinkTarget::Game;
  } else if (EqualsIgnoringCase(host, "club")) {
    link.target = EDeepLinkTarget::Club;
  } else {
    return Refuse(url, "only game and club links are known");
  }
  const std::string_view id = rest.substr(slash + 1);
  // Rejecting a leading zero rules out both "0" and padded forms such as "007", so each id has one
  // spelling.
  if (id.empty() || id.front() == '0') return Refuse(url, "the id must be a number from 1");
  const auto read = std::from_chars(id.data(), id.data() + id.size(), link.id);
  // "12?x" parses as 12 but stops at '?', short of the end; 2147483648 sets the error code; "-5"
  // parses whole and fails the last test.
  if (read.ec != std::errc() || read.ptr != id.data() + id.size() || link.id <= 0) {
    return Refuse(url, "the id must be a number from 1 to 2147483647 and nothing may follow it");
  }
  return link;
}

std::string LinkForLog(std::string_view url) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string shown;
  // The limit counts input bytes, and an escaped byte takes four characters, so the result can be
  // longer than kMaxLogLength.
  for (const char c : url.substr(0, kMaxLogLength)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x7F || c == '"' || c == '\\') {
      shown += "\\x";
      // High half first, then low: a newline, 0x0A, gives digits 0 and a, shown as \x0a.
      shown += kHex[byte >> 4];
      shown += kHex[byte & 0xF];
    } else {
      shown += c;
    }
  }
  if (url.size() > kMaxLogLength) shown += "...";
  return shown;
}

}  // namespace ClientFramework
