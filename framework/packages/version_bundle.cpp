#include "framework/packages/version_bundle.h"

#include <nlohmann/json.hpp>

#include "framework/packages/package_names.h"
#include "platform/core/log.h"

namespace ClientFramework {

using Json = nlohmann::ordered_json;

Platform::Result<std::vector<LastestPackageVersionInfo>> ParseVersionBundle(std::string_view text) {
  using Out = Platform::Result<std::vector<LastestPackageVersionInfo>>;
  const Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded() || !root.is_array()) return Out::Fail("version file: not a JSON array");
  std::vector<LastestPackageVersionInfo> versions;
  for (const Json& entry : root) {
    if (!entry.is_object()) return Out::Fail("version file: an element is not an object");
    const auto name = entry.find("packageName");
    const auto version = entry.find("latestVersion");
    if (name == entry.end() || !name->is_string() || version == entry.end() || !version->is_string()) {
      return Out::Fail("version file: an element lacks \"packageName\" or \"latestVersion\"");
    }
    LastestPackageVersionInfo info{name->get<std::string>(), version->get<std::string>()};
    if (!IsSafePackageName(info.packageName) || !IsSafePackageVersion(info.latestVersion)) {
      Platform::Log::Error("Patch", "version file: ignoring an element with an unsafe package name or version");
      continue;
    }
    versions.push_back(std::move(info));
  }
  return versions;
}

std::string WriteVersionBundle(const std::vector<LastestPackageVersionInfo>& versions) {
  Json root = Json::array();
  for (const auto& info : versions) {
    Json entry;
    entry["packageName"] = info.packageName;
    entry["latestVersion"] = info.latestVersion;
    root.push_back(std::move(entry));
  }
  return root.dump(1) + "\n";
}

}  // namespace ClientFramework
