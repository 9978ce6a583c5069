#pragma once
// Which picture addresses the hall may fetch: only http and https addresses
// whose origin (scheme, host, port) is one of the allowed ones. The allowed
// origins come from the setting ImageHosts, else the game server's own.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Hall {

// "http://Host:80/a" -> "http://host:80"; the port is always written. None for
// anything but http and https, an address with user information or without a
// host.
std::optional<std::string> AddressOrigin(std::string_view address);

struct ImageHostRule {
  std::vector<std::string> origins;  // as AddressOrigin writes them

  // From setting entries ("http://127.0.0.1:8081", or a base address with a
  // path); entries that are no http(s) origin are dropped with a log line.
  static ImageHostRule FromSettings(const std::vector<std::string>& imageHosts, const std::string& gameServer);

  bool Allows(std::string_view address) const;
  // The host names of the origins, for following redirects.
  std::vector<std::string> Hosts() const;
};

}  // namespace Hall
