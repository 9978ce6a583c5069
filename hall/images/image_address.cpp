/*
 * Decides which picture addresses may be downloaded by comparing origins, meaning scheme, host and
 * port. AddressOrigin brings an address to one normal form or rejects it; FromSettings stores the
 * allowed origins in that form, and Allows and Hosts depend on it.
 */
#include "hall/images/image_address.h"

#include <algorithm>
#include <cctype>

#include "platform/core/log.h"

namespace Hall {
namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  // Taken as unsigned char because tolower is undefined for negative values other than EOF.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

}  // namespace

// Letter case and a default port make no difference: scheme HTTPS with host Pics and no port
// equals https, pics, 443. The path is dropped.
std::optional<std::string> AddressOrigin(std::string_view address) {
  const std::size_t schemeEnd = address.find("://");
  if (schemeEnd == std::string_view::npos) return std::nullopt;
  const std::string scheme = Lower(address.substr(0, schemeEnd));
  if (scheme != "http" && scheme != "https") return std::nullopt;
  std::string_view rest = address.substr(schemeEnd + 3);
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  // User information before an "@" is refused, so the host compared is never mixed with a login
  // part.
  if (authority.empty() || authority.find('@') != std::string_view::npos) return std::nullopt;
  std::string host;
  std::string port = scheme == "https" ? "443" : "80";
  // The literal itself contains colons, so the port is looked for only after the closing bracket.
  if (authority.front() == '[') {  // an IPv6 literal
    const std::size_t close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    host = Lower(authority.substr(0, close + 1));
    const std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') return std::nullopt;
      port = std::string(after.substr(1));
    }
  } else {
    const std::size_t colon = authority.rfind(':');
    host = Lower(authority.substr(0, colon));
    if (colon != std::string_view::npos) port = std::string(authority.substr(colon + 1));
  }
  // Digits only and at most five of them, so stoi below can neither throw nor overflow.
  if (host.empty() || host == "[]" || port.empty() || port.size() > 5 ||
      !std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c) != 0; })) {
    return std::nullopt;
  }
  // Passing the port through a number drops leading zeros: 0443 becomes 443.
  return scheme + "://" + host + ":" + std::to_string(std::stoi(port));
}

ImageHostRule ImageHostRule::FromSettings(const std::vector<std::string>& imageHosts, const std::string& gameServer) {
  ImageHostRule rule;
  const std::vector<std::string> fallback{gameServer};
  // The game server counts only when the list is empty. A list whose entries are all invalid gives
  // a rule that allows nothing.
  for (const std::string& entry : imageHosts.empty() ? fallback : imageHosts) {
    if (auto origin = AddressOrigin(entry)) {
      rule.origins.push_back(*origin);
    } else {
      Platform::Log::Error("AsyncImage", "ImageHosts entry is no http(s) origin, ignored: ", entry);
    }
  }
  return rule;
}

bool ImageHostRule::Allows(std::string_view address) const {
  const auto origin = AddressOrigin(address);
  return origin && std::find(origins.begin(), origins.end(), *origin) != origins.end();
}

std::vector<std::string> ImageHostRule::Hosts() const {
  std::vector<std::string> hosts;
  for (const std::string& origin : origins) {
    const std::string_view rest = std::string_view(origin).substr(origin.find("://") + 3);
    // Each stored origin ends in a port, so the last colon is the right cut even for an IPv6 host,
    // whose brackets are then removed.
    std::string host(rest.substr(0, rest.rfind(':')));
    if (host.size() > 1 && host.front() == '[') host = host.substr(1, host.size() - 2);
    hosts.push_back(host);
  }
  return hosts;
}

}  // namespace Hall
