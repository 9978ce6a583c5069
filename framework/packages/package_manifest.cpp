/*
 * Turns manifest JSON into a checked PackageManifest and back, and looks up files in it. Parsing
 * stops at the first problem and returns an error naming the origin and the field, so a caller
 * gets a complete manifest or none. The header fields are read before the file list because the
 * entries are checked against the offset. The writer emits the same keys the parser requires, but
 * does not repeat its checks.
 */
#include "framework/packages/package_manifest.h"

#include <nlohmann/json.hpp>
#include <set>

#include "framework/packages/json_fields.h"
#include "framework/packages/package_names.h"

namespace ClientFramework {

namespace {

// A package larger than this is not one of ours; it also keeps size sums
// far from overflow.
constexpr std::uint64_t kMaxFileSize = std::uint64_t{1} << 36;
// Bounds the prefix length, so the later narrowing to 32 bits cannot lose anything.
constexpr std::uint32_t kMaxFileOffset = 4096;

using Json = nlohmann::ordered_json;

Platform::Result<PackageManifest> Fail(std::string_view origin, const std::string& what) {
  return Platform::Result<PackageManifest>::Fail(std::string(origin) + ": " + what);
}

}  // namespace

// The pointer leads into Files and becomes invalid when that vector is changed or destroyed. An
// unknown address gives null.
const PackageFile* PackageManifest::FindByAddress(std::string_view address) const {
  for (const auto& file : Files) {
    if (file.Address == address) return &file;
  }
  return nullptr;
}

const PackageFile* PackageManifest::FindByFileName(std::string_view fileName) const {
  for (const auto& file : Files) {
    if (file.FileName == fileName) return &file;
  }
  return nullptr;
}

// With parsed sizes of at most 2^36 bytes, it would take 2^28 files for this sum to reach 2^64.
std::uint64_t PackageManifest::TotalSize() const {
  std::uint64_t total = 0;
  for (const auto& file : Files) total += file.FileSize;
  return total;
}

Platform::Result<PackageManifest> ParsePackageManifest(std::string_view text, std::string_view origin,
                                                       std::string_view expectedPackage) {
  // With exceptions off, malformed text yields a discarded value, which the next line turns into
  // an ordinary error.
  const Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded() || !root.is_object()) return Fail(origin, "not a manifest (malformed JSON)");

  std::uint64_t fileVersion = 0;
  if (!ReadUnsigned(root, "FileVersion", 1000, fileVersion) || fileVersion != PackageManifest::CurrentFileVersion) {
    return Fail(origin, "unsupported manifest FileVersion");
  }
  PackageManifest manifest;
  if (!ReadString(root, "PackageName", manifest.PackageName) || !IsSafePackageName(manifest.PackageName)) {
    return Fail(origin, "field \"PackageName\" missing or not a safe name");
  }
  // Keeps a valid manifest that was served or stored for another package from being taken for this
  // one.
  if (manifest.PackageName != expectedPackage) {
    return Fail(origin, "manifest of package \"" + manifest.PackageName + "\", expected \"" +
                            std::string(expectedPackage) + "\"");
  }
  if (!ReadString(root, "PackageVersion", manifest.PackageVersion) ||
      !IsSafePackageVersion(manifest.PackageVersion)) {
    return Fail(origin, "field \"PackageVersion\" missing or not a safe version");
  }
  std::uint64_t offset = 0;
  if (!ReadUnsigned(root, "FileOffset", kMaxFileOffset, offset)) {
    return Fail(origin, "field \"FileOffset\" missing or out of range");
  }
  manifest.FileOffset = static_cast<std::uint32_t>(offset);

  const auto files = root.find("Files");
  // The list must be present but may be empty, which gives a package without files.
  if (files == root.end() || !files->is_array()) return Fail(origin, "field \"Files\" missing or not a list");
  std::set<std::string, std::less<>> names;
  std::set<std::string, std::less<>> addresses;
  for (std::size_t index = 0; index < files->size(); ++index) {
    const Json& entry = (*files)[index];
    const std::string where = "Files[" + std::to_string(index) + "]";
    if (!entry.is_object()) return Fail(origin, where + ": not an object");
    PackageFile file;
    if (!ReadString(entry, "FileName", file.FileName) || !IsSafePackageFileName(file.FileName)) {
      return Fail(origin, where + ": \"FileName\" missing or not a safe name");
    }
    if (!ReadString(entry, "Address", file.Address) || file.Address.empty()) {
      return Fail(origin, where + ": \"Address\" missing or empty");
    }
    std::uint64_t crc = 0;
    // With an offset of 32, a file of 31 bytes is refused, while one of 32 bytes is accepted and
    // holds no data. This lets a reader subtract the offset from the size without going below
    // zero.
    if (!ReadUnsigned(entry, "FileSize", kMaxFileSize, file.FileSize) || file.FileSize < manifest.FileOffset) {
      return Fail(origin, where + ": \"FileSize\" missing, out of range or shorter than the offset");
    }
    // Read into 64 bits and limited to the 32-bit range first, so a larger number is refused
    // rather than cut down to a different CRC.
    if (!ReadUnsigned(entry, "FileCRC32", 0xFFFFFFFFu, crc)) {
      return Fail(origin, where + ": \"FileCRC32\" missing or out of range");
    }
    file.FileCRC32 = static_cast<std::uint32_t>(crc);
    // insert reports false for a value already present. Unique names and addresses mean that each
    // lookup has at most one match. The comparison is case-sensitive, so "A.bin" and "a.bin" count
    // as two files.
    if (!names.insert(file.FileName).second) return Fail(origin, where + ": duplicate file " + file.FileName);
    if (!addresses.insert(file.Address).second) return Fail(origin, where + ": duplicate address " + file.Address);
    // The entry is moved from here, so checks on it have to come before this line.
    manifest.Files.push_back(std::move(file));
  }
  return manifest;
}

// The ordered JSON type keeps keys in insertion order, so equal manifests give identical text.
// Strings must be valid UTF-8, because dump throws otherwise.
std::string WritePackageManifest(const PackageManifest& manifest) {
  Json root;
  root["FileVersion"] = PackageManifest::CurrentFileVersion;
  root["PackageName"] = manifest.PackageName;
  root["PackageVersion"] = manifest.PackageVersion;
  root["FileOffset"] = manifest.FileOffset;
  Json files = Json::array();
  for (const auto& file : manifest.Files) {
    Json entry;
    entry["FileName"] = file.FileName;
    entry["Address"] = file.Address;
    entry["FileSize"] = file.FileSize;
    entry["FileCRC32"] = file.FileCRC32;
    files.push_back(std::move(entry));
  }
  root["Files"] = std::move(files);
  return root.dump(1) + "\n";
}

}  // namespace ClientFramework
