#pragma once
// Builds the published packages from the authored content folder: for each
// package of content/packages/packages.json a manifest, its files and its
// version file on the content-server layout, the version file of all
// packages, and optionally the shipped copy with its BuildinFileManifest and
// the app settings. fennic-pack is a thin front end over this.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/packages/package_manifest.h"
#include "platform/core/result.h"

namespace ClientFramework {

struct PackOptions {
  std::filesystem::path ContentDir;  // the authored content (app/, packages/)
  std::filesystem::path OutDir;      // the content-server folder (served under /content/)
  std::filesystem::path ShippedDir;  // the built-in copy; empty: none
  std::string Version;               // the version given to every package
  // Files the build generated (sounds), added to the package of the same
  // folder: <GeneratedDir>/<Folder>/...; empty: none.
  std::filesystem::path GeneratedDir;
};

struct PackReport {
  std::string HostPath;  // the HostUrl layout below the content-server folder
  std::vector<PackageManifest> Packages;
};

Platform::Result<PackReport> PackContent(const PackOptions& options);

// One package from one folder: every regular file below it, in name order,
// then those below `generatedFolder` when it exists.
// Writes the files (behind `fileOffset` prefix bytes), the manifest and the
// version file into `versionFolder`.
Platform::Result<PackageManifest> BuildPackage(const std::string& packageName, const std::string& version,
                                               const std::filesystem::path& sourceFolder, std::uint32_t fileOffset,
                                               const std::filesystem::path& versionFolder,
                                               const std::filesystem::path& generatedFolder = {});

// Copies a built package version folder into the shipped copy and adds its
// files to `buildin`.
struct BuildinFileManifest;
Platform::Status ShipPackage(const PackageManifest& manifest, const std::filesystem::path& versionFolder,
                             const std::filesystem::path& shippedRoot, BuildinFileManifest& buildin);

}  // namespace ClientFramework
