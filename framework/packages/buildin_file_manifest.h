#pragma once
// "BuildinFileManifest": the package files present in the shipped copy.
// A file counts as shipped only when it is listed here for its package with
// the CRC-32 the package's manifest asks for; the file itself is checked
// again before use.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/result.h"

namespace ClientFramework {

struct BuildinFileManifest {
  struct Element {
    std::string PackageName;
    std::string FileName;
    std::uint32_t FileCRC32 = 0;
  };
  std::vector<Element> BuildinFiles;

  // Whether the shipped copy holds this file of this package with this CRC.
  bool Contains(std::string_view package, std::string_view fileName, std::uint32_t crc) const;
  void Index();

 private:
  std::map<std::pair<std::string, std::string>, std::uint32_t, std::less<>> _index;
};

// Unsafe names are errors: a shipped file can only ever be inside the copy.
Platform::Result<BuildinFileManifest> ParseBuildinFileManifest(std::string_view text);
std::string WriteBuildinFileManifest(const BuildinFileManifest& manifest);

}  // namespace ClientFramework
