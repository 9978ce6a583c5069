#pragma once
// The built-in-file query of the shipped copy: a file counts as shipped when
// "BuildinFileManifest" lists it for its package with the CRC-32 the
// package's manifest asks for. The list is read once, on the first query; a
// missing or malformed list means nothing is shipped (and is logged).

#include <filesystem>
#include <string>

#include "framework/packages/package_manifest.h"

namespace ClientFramework {

class BuildinFiles {
 public:
  static bool Query(const std::string& packageName, const PackageFile& file);
  static std::filesystem::path PackageFolder(const std::string& packageName);
  static std::filesystem::path FilePath(const std::string& packageName, const std::string& fileName);
  // Forgets the list read, so the next query reads it again (tests).
  static void Reset();
};

}  // namespace ClientFramework
