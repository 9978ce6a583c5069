/*
 * Finds the client by starting at the connection's peer and stepping leftwards through the
 * forwarded list for as long as the address in hand is a trusted proxy.
 */
#include "server/http/client_address.h"

#include <arpa/inet.h>

#include <algorithm>

namespace Server {

namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Compares text exactly, so a proxy must be listed in the same spelling the peer or header gives.
bool Trusted(std::string_view address, const std::vector<std::string>& trustedProxies) {
  return std::find(trustedProxies.begin(), trustedProxies.end(), address) != trustedProxies.end();
}

}  // namespace

bool IsIpAddress(std::string_view text) {
  if (text.empty() || text.size() >= INET6_ADDRSTRLEN) return false;
  // inet_pton needs a terminated string, which a view doesn't promise.
  const std::string copy(text);
  unsigned char bytes[sizeof(struct in6_addr)];
  return ::inet_pton(AF_INET, copy.c_str(), bytes) == 1 || ::inet_pton(AF_INET6, copy.c_str(), bytes) == 1;
}

std::string ClientAddressOf(std::string_view peer, std::string_view forwardedFor,
                            const std::vector<std::string>& trustedProxies) {
  if (!Trusted(peer, trustedProxies)) return std::string(peer);
  // With an empty header or a malformed last entry, the peer itself is the answer.
  std::string_view client = peer;
  std::string_view rest = forwardedFor;
  while (!rest.empty()) {
    const auto comma = rest.rfind(',');
    const std::string_view entry = Trim(comma == std::string_view::npos ? rest : rest.substr(comma + 1));
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(0, comma);
    // A malformed entry ends the walk: nothing left of it can be trusted.
    if (!IsIpAddress(entry)) break;
    client = entry;
    // With Q trusted, "X, C, Q" steps past Q and stops at C; X is never read. If all are trusted,
    // the leftmost is returned.
    if (!Trusted(entry, trustedProxies)) break;
  }
  return std::string(client);
}

}  // namespace Server
