/*
 * Reads, writes and queries the list of shipped package files. Parsing fills the element list and
 * then builds a lookup from package and file name to CRC, and Contains consults that lookup alone.
 * Code that changes the list by hand must call Index() before querying, while writing works from
 * the list and needs no index.
 */
#include "framework/packages/buildin_file_manifest.h"

#include <nlohmann/json.hpp>

#include "framework/packages/json_fields.h"
#include "framework/packages/package_names.h"

namespace ClientFramework {

using Json = nlohmann::ordered_json;

bool BuildinFileManifest::Contains(std::string_view package, std::string_view fileName, std::uint32_t crc) const {
  const auto found = _index.find(std::make_pair(std::string(package), std::string(fileName)));
  // A listed file with another CRC counts as absent, so an outdated shipped file is not taken for
  // the wanted one.
  return found != _index.end() && found->second == crc;
}

void BuildinFileManifest::Index() {
  _index.clear();
  // If a package lists the same file twice, the later element's CRC wins.
  for (const auto& element : BuildinFiles) _index[{element.PackageName, element.FileName}] = element.FileCRC32;
}

Platform::Result<BuildinFileManifest> ParseBuildinFileManifest(std::string_view text) {
  using Out = Platform::Result<BuildinFileManifest>;
  const Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded() || !root.is_object()) return Out::Fail("BuildinFileManifest: malformed JSON");
  const auto files = root.find("BuildinFiles");
  if (files == root.end() || !files->is_array()) return Out::Fail("BuildinFileManifest: \"BuildinFiles\" missing");
  BuildinFileManifest manifest;
  for (const Json& entry : *files) {
    BuildinFileManifest::Element element;
    std::uint64_t crc = 0;
    // The upper bound of 0xFFFFFFFF is what makes the cast to 32 bits below lossless.
    if (!ReadString(entry, "PackageName", element.PackageName) || !ReadString(entry, "FileName", element.FileName) ||
        !ReadUnsigned(entry, "FileCRC32", 0xFFFFFFFFu, crc)) {
      return Out::Fail("BuildinFileManifest: an element lacks PackageName, FileName or FileCRC32");
    }
    element.FileCRC32 = static_cast<std::uint32_t>(crc);
    // Both names later become parts of a path, so one unsafe name fails the whole list rather than
    // being skipped.
    if (!IsSafePackageName(element.PackageName) || !IsSafePackageFileName(element.FileName)) {
      return Out::Fail("BuildinFileManifest: unsafe name " + element.PackageName + "/" + element.FileName);
    }
    manifest.BuildinFiles.push_back(std::move(element));
  }
  manifest.Index();
  return manifest;
}

std::string WriteBuildinFileManifest(const BuildinFileManifest& manifest) {
  // The ordered JSON type keeps keys in the order they are assigned, so the same list gives the
  // same text.
  Json files = Json::array();
  for (const auto& element : manifest.BuildinFiles) {
    Json entry;
    entry["PackageName"] = element.PackageName;
    entry["FileName"] = element.FileName;
    entry["FileCRC32"] = element.FileCRC32;
    files.push_back(std::move(entry));
  }
  Json root;
  root["BuildinFiles"] = std::move(files);
  return root.dump(1) + "\n";
}

}  // namespace ClientFramework
