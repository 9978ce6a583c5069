#pragma once
// The version file "version_bundle.txt": a JSON array of
// {"packageName", "latestVersion"}, one element per published package.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/result.h"

namespace ClientFramework {

struct LastestPackageVersionInfo {
  std::string packageName;
  std::string latestVersion;
};

// Malformed text is an error. An element whose name or version is not a
// safe name is left out (and logged), so one bad entry cannot point a path
// or an address anywhere else.
Platform::Result<std::vector<LastestPackageVersionInfo>> ParseVersionBundle(std::string_view text);
std::string WriteVersionBundle(const std::vector<LastestPackageVersionInfo>& versions);

}  // namespace ClientFramework
