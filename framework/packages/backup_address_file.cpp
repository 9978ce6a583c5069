/*
 * Decides whether the addresses in a backup address file may be used. The parser reads three
 * string fields and passes each address through IsAllowedAddress, which compares the host cut out
 * by HostOfAddress with the allow-list. One bad field rejects the whole file, so a caller never
 * gets a half-checked result.
 */
#include "framework/packages/backup_address_file.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "framework/packages/json_fields.h"

namespace ClientFramework {

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which a
  // plain char above 127 may be.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

}  // namespace

Platform::Result<std::string> HostOfAddress(std::string_view address) {
  using Out = Platform::Result<std::string>;
  const std::string lower = Lower(address);
  std::size_t start = 0;
  if (lower.rfind("http://", 0) == 0) {
    start = 7;
  } else if (lower.rfind("https://", 0) == 0) {
    start = 8;
  } else {
    return Out::Fail("not an http(s) address");
  }
  // The authority ends at the first '/', '?' or '#', or at the end of the text if none follows.
  const std::size_t end = lower.find_first_of("/?#", start);
  const std::string authority = lower.substr(start, end == std::string::npos ? std::string::npos : end - start);
  // Text before an '@' is user-info and could pass for the host, and some URL parsers read a
  // backslash as a slash. Either could make the host checked here differ from the one connected
  // to.
  if (authority.empty() || authority.find('@') != std::string::npos || authority.find('\\') != std::string::npos) {
    return Out::Fail("no plain host in the address");
  }
  for (char c : authority) {
    if (static_cast<unsigned char>(c) <= ' ' || c == '%') return Out::Fail("no plain host in the address");
  }
  // An IPv6 host contains colons itself, so it is cut at the bracket before the port search below:
  // "[::1]:80" gives "::1".
  if (authority.front() == '[') {
    const std::size_t close = authority.find(']');
    if (close == std::string::npos) return Out::Fail("unclosed IPv6 host");
    const std::string rest = authority.substr(close + 1);
    if (!rest.empty() && rest.front() != ':') return Out::Fail("text after the IPv6 host");
    return authority.substr(1, close - 1);
  }
  const std::size_t colon = authority.find(':');
  std::string host = authority.substr(0, colon);
  if (host.empty()) return Out::Fail("empty host");
  if (colon != std::string::npos) {
    const std::string port = authority.substr(colon + 1);
    if (port.empty() || !std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); })) {
      return Out::Fail("bad port");
    }
  }
  return host;
}

bool IsAllowedAddress(std::string_view address, const std::vector<std::string>& allowedHosts) {
  auto host = HostOfAddress(address);
  if (!host) return false;
  // The match is on the entire host, so a subdomain of an allowed host does not pass, and an empty
  // list allows nothing. The port plays no part.
  return std::any_of(allowedHosts.begin(), allowedHosts.end(),
                     [&](const std::string& allowed) { return Lower(allowed) == *host; });
}

Platform::Result<BanksupUrlInfo> ParseBanksupUrlInfo(std::string_view text,
                                                     const std::vector<std::string>& allowedHosts) {
  using Out = Platform::Result<BanksupUrlInfo>;
  const auto root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded() || !root.is_object()) return Out::Fail("backup address file: malformed JSON");
  BanksupUrlInfo info;
  const std::pair<const char*, std::string*> fields[] = {
      {"self", &info.self}, {"bundle", &info.bundle}, {"server", &info.server}};
  for (const auto& [key, value] : fields) {
    if (!ReadString(root, key, *value)) {
      return Out::Fail(std::string("backup address file: \"") + key + "\" missing or not a string");
    }
    // Only "self" and "server" may skip the check when empty. An empty "bundle" goes on to
    // IsAllowedAddress and fails there for want of a scheme.
    if (value->empty() && std::string_view(key) != "bundle") continue;
    if (!IsAllowedAddress(*value, allowedHosts)) {
      // The address itself is not repeated: it came from an untrusted file.
      return Out::Fail(std::string("backup address file: \"") + key + "\" names a host outside the allow-list");
    }
  }
  return info;
}

}  // namespace ClientFramework
