#pragma once
// The backup address file a content server publishes for clients whose main
// content server does not answer: {"self", "bundle", "server"}.
//
// Whatever such a file names is stored and used for every later run, so a
// file is only taken when every address in it is http(s) on a host of the
// settings' allow-list (by default loopback only): a hostile or tampered file
// cannot redirect the client for good.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/result.h"

namespace ClientFramework {

struct BanksupUrlInfo {
  std::string self;    // the backup address file to use next time
  std::string bundle;  // the content-server base (HostServer)
  std::string server;  // the game-server base
};

// Malformed JSON, a missing key, or an address that fails the allow-list is
// an error; `bundle` must be set, the other two may be empty.
Platform::Result<BanksupUrlInfo> ParseBanksupUrlInfo(std::string_view text,
                                                     const std::vector<std::string>& allowedHosts);

// The host of an http:// or https:// address (without port or brackets),
// lower-cased; an error for anything else, including user-info ("a@b").
Platform::Result<std::string> HostOfAddress(std::string_view address);

bool IsAllowedAddress(std::string_view address, const std::vector<std::string>& allowedHosts);

}  // namespace ClientFramework
