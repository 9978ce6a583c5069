#pragma once
// The manifest of one package version: every file with its size and CRC-32,
// the asset address it answers to, and the byte offset at which the asset's
// data starts inside each file (files may carry an obfuscating prefix).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/result.h"

namespace ClientFramework {

struct PackageFile {
  std::string FileName;  // path inside the package, '/'-separated
  std::string Address;   // the name assets are loaded by
  std::uint64_t FileSize = 0;
  std::uint32_t FileCRC32 = 0;
};

struct PackageManifest {
  static constexpr int CurrentFileVersion = 1;

  std::string PackageName;
  std::string PackageVersion;
  std::uint32_t FileOffset = 0;  // bytes before each file's data
  std::vector<PackageFile> Files;

  const PackageFile* FindByAddress(std::string_view address) const;
  const PackageFile* FindByFileName(std::string_view fileName) const;
  std::uint64_t TotalSize() const;
};

// Parses and checks a manifest: unsafe or duplicate names, a file shorter
// than the offset, or a manifest of another package are errors. `origin`
// names the source in errors.
Platform::Result<PackageManifest> ParsePackageManifest(std::string_view text, std::string_view origin,
                                                       std::string_view expectedPackage);
std::string WritePackageManifest(const PackageManifest& manifest);

}  // namespace ClientFramework
