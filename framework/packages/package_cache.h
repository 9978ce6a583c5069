#pragma once
// The download cache of one package, in the persistent data folder:
//   packages/<package>/files/<crc32>_<size>   verified package files
//   packages/<package>/manifests/<version>.json
//   packages/<package>/PackageManifest_<package>.version  the saved version
// Cached files are named by their content, never by a name from a manifest,
// so nothing a server sends can place a file outside this folder, and a new
// version's files never overwrite the old version's: an interrupted update
// leaves the previous version whole.

#include <filesystem>
#include <string>

#include "framework/packages/package_manifest.h"
#include "platform/core/result.h"

namespace ClientFramework {

class PackageCache {
 public:
  // `packageName` must be a safe name (the patcher checks names first).
  explicit PackageCache(const std::string& packageName);
  PackageCache(std::filesystem::path root, const std::string& packageName);

  // The cache root of every package: <persistent data>/packages.
  static std::filesystem::path DefaultRoot();

  const std::filesystem::path& Folder() const { return _folder; }
  std::filesystem::path FilePath(const PackageFile& file) const;
  // Present with the right size; the CRC is checked when the file is used.
  bool Has(const PackageFile& file) const;

  Platform::Status SaveManifest(const std::string& version, const std::string& text) const;
  Platform::Result<std::string> LoadManifestText(const std::string& version) const;
  Platform::Status SaveVersion(const std::string& version) const;
  // The version saved last, the last one patched whole; empty when none is.
  std::string LoadVersion() const;

  // Removes what interrupted downloads left in every package's files/
  // folder below `root` (the patcher does it at start-up).
  static void RemovePartialDownloads(const std::filesystem::path& root);

  // Removes every cached file the manifest does not name, leftovers of
  // interrupted downloads, and the manifests of other versions.
  void ClearUnused(const PackageManifest& keep) const;

 private:
  std::filesystem::path _folder;
  std::string _packageName;
};

}  // namespace ClientFramework
