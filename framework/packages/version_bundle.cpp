/*
 * Converts the version list between JSON text and records; the parser refuses malformed text as a
 * whole but drops a single unsafe entry and carries on.
 */
#include "framework/packages/version_bundle.h"

#include <nlohmann/json.hpp>

#include "framework/packages/json_fields.h"
#include "framework/packages/package_names.h"
#include "platform/core/log.h"

namespace ClientFramework {

using Json = nlohmann::ordered_json;

Platform::Result<std::vector<LastestPackageVersionInfo>> ParseVersionBundle(std::string_view text) {
  using Out = Platform::Result<std::vector<LastestPackageVersionInfo>>;
  // With exceptions off, a syntax error comes back as a discarded value, so that must be tested
  // before the root is used.
  const Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded() || !root.is_array()) return Out::Fail("version file: not a JSON array");
  std::vector<LastestPackageVersionInfo> versions;
  for (const Json& entry : root) {
    if (!entry.is_object()) return Out::Fail("version file: an element is not an object");
    LastestPackageVersionInfo info;
    if (!ReadString(entry, "packageName", info.packageName) || !ReadString(entry, "latestVersion", info.latestVersion)) {
      return Out::Fail("version file: an element lacks \"packageName\" or \"latestVersion\"");
    }
    // A missing field fails the whole text, while an unsafe value costs only its own element.
    if (!IsSafePackageName(info.packageName) || !IsSafePackageVersion(info.latestVersion)) {
      Platform::Log::Error("Patch", "version file: ignoring an element with an unsafe package name or version");
      continue;
    }
    versions.push_back(std::move(info));
  }
  return versions;
}

std::string WriteVersionBundle(const std::vector<LastestPackageVersionInfo>& versions) {
  // Starts as an explicit array so that an empty list is written as [] and not as null.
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
