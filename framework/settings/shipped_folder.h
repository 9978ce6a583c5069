#pragma once
// The shipped content folder: what an installed client carries next to its
// executable (the app settings and the built-in package copy). By default it
// is "shipped" beside the executable's bin folder, as the build lays it out.

#include <filesystem>

namespace ClientFramework {

class ShippedFolder {
 public:
  static std::filesystem::path Path();
  // Points the client at another shipped folder (tests, a relocated install).
  static void SetPath(std::filesystem::path path);

  static std::filesystem::path AppSettingsFile() { return Path() / "app" / "AppSettings.json"; }
  static std::filesystem::path SecretsFile() { return Path() / "app" / "secrets.json"; }
};

}  // namespace ClientFramework
