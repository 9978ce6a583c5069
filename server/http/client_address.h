#pragma once
// Which address a request came from, for the per-address rate limits. The
// peer of the connection, unless that peer is a trusted reverse proxy: then
// the X-Forwarded-For list is read from its right end (the entry the
// nearest proxy added) past every trusted proxy, and the first address that
// is not one is the client. A header from any other peer is the client's
// own word and is ignored.

#include <string>
#include <string_view>
#include <vector>

namespace Server {

bool IsIpAddress(std::string_view text);

std::string ClientAddressOf(std::string_view peer, std::string_view forwardedFor,
                            const std::vector<std::string>& trustedProxies);

}  // namespace Server
