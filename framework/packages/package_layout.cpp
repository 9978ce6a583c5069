/*
 * Builds the relative paths and file names of the package layout by joining strings, without
 * checking the parts.
 */
#include "framework/packages/package_layout.h"

namespace ClientFramework {

std::string PackageLayout::AppNameAndPlatformAndVersion(std::string_view company, std::string_view app,
                                                        std::string_view appVersion, bool internalTesting) {
  // PlatformFolder brings its own slashes: company "a", app "b" and version "1.0" give
  // "a/b/PC/1.0", with "InternalTesting/" in front for internal testing.
  std::string path = internalTesting ? "InternalTesting/" : "";
  path.append(company).append("/").append(app).append(PlatformFolder).append(appVersion);
  return path;
}

std::string PackageLayout::VersionFileName(std::string_view package) {
  return std::string("PackageManifest_").append(package).append(".version");
}

std::string PackageLayout::ManifestFileName(std::string_view package, std::string_view version) {
  return std::string("PackageManifest_").append(package).append("_").append(version).append(".json");
}

}  // namespace ClientFramework
