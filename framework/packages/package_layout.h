#pragma once
// Where package files sit, on the content server and in the shipped copy.
// The packer writes this layout and the client reads it, so both take the
// names from here.
//
// Content server, below HostServer:
//   <company>/<app>/<platform>/<appVersion>/version_bundle.txt
//   <company>/<app>/<platform>/<appVersion>/<package>/<version>/PackageManifest_<package>.version
//   <company>/<app>/<platform>/<appVersion>/<package>/<version>/PackageManifest_<package>_<version>.json
//   <company>/<app>/<platform>/<appVersion>/<package>/<version>/<file name>
// Shipped copy, below the shipped folder:
//   yoo/BuildinFileManifest.json
//   yoo/<package>/PackageManifest_<package>.version, the manifest, the files

#include <string>
#include <string_view>

namespace ClientFramework {

struct StreamingAssetsDefine {
  static constexpr std::string_view RootFolderName = "yoo";
  static constexpr std::string_view BuildinFileManifestFile = "BuildinFileManifest.json";
};

struct PackageLayout {
  static constexpr std::string_view VersionInfoTxt = "version_bundle.txt";
  // The desktop client's platform folder.
  static constexpr std::string_view PlatformFolder = "/PC/";

  // ("InternalTesting/") + company "/" + app + platform folder + app version.
  static std::string AppNameAndPlatformAndVersion(std::string_view company, std::string_view app,
                                                  std::string_view appVersion, bool internalTesting);
  static std::string VersionFileName(std::string_view package);
  static std::string ManifestFileName(std::string_view package, std::string_view version);
};

}  // namespace ClientFramework
