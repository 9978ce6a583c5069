/*
 * Turns package files and versions into paths below one folder per package, and reads, writes and
 * prunes what lies there. An object holds just that folder and the package name, so its answers
 * come from the disk rather than from remembered state. ClearUnused prunes one package against a
 * manifest, while the static RemovePartialDownloads sweeps the packages below a root and needs no
 * object.
 */
#include "framework/packages/package_cache.h"

#include <cstdio>
#include <set>

#include "framework/packages/package_files.h"
#include "framework/packages/package_layout.h"
#include "framework/packages/package_names.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"

namespace ClientFramework {

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t kMaxManifestBytes = 16 * 1024 * 1024;

// The CRC is padded to eight hex digits, which with the terminating zero fill the nine bytes: CRC
// 0x1a2b and size 500 give "00001a2b_500". Two entries with equal CRC and size share one cached
// file.
std::string CacheName(const PackageFile& file) {
  char crc[9];
  std::snprintf(crc, sizeof(crc), "%08x", file.FileCRC32);
  return std::string(crc) + "_" + std::to_string(file.FileSize);
}

}  // namespace

fs::path PackageCache::DefaultRoot() { return Platform::Paths::PersistentDataPath() / "packages"; }

PackageCache::PackageCache(const std::string& packageName) : PackageCache(DefaultRoot(), packageName) {}

PackageCache::PackageCache(fs::path root, const std::string& packageName)
    : _folder(std::move(root) / packageName), _packageName(packageName) {}

fs::path PackageCache::FilePath(const PackageFile& file) const { return _folder / "files" / CacheName(file); }

bool PackageCache::Has(const PackageFile& file) const {
  std::error_code error;
  const auto size = fs::file_size(FilePath(file), error);
  // A missing file sets `error`, so it counts as absent.
  return !error && size == file.FileSize;
}

Platform::Status PackageCache::SaveManifest(const std::string& version, const std::string& text) const {
  // The version becomes a file name here, so its shape is checked before the path is built.
  if (!IsSafePackageVersion(version)) return Platform::Status::Fail("unsafe version");
  return WriteFileAtomically(_folder / "manifests" / (version + ".json"), text);
}

Platform::Result<std::string> PackageCache::LoadManifestText(const std::string& version) const {
  if (!IsSafePackageVersion(version)) return Platform::Result<std::string>::Fail("unsafe version");
  return ReadWholeFile(_folder / "manifests" / (version + ".json"), kMaxManifestBytes);
}

Platform::Status PackageCache::SaveVersion(const std::string& version) const {
  return WriteFileAtomically(_folder / PackageLayout::VersionFileName(_packageName), version);
}

std::string PackageCache::LoadVersion() const {
  auto text = ReadWholeFile(_folder / PackageLayout::VersionFileName(_packageName), 1024);
  // An unreadable file and text of the wrong shape both read as "no version". Even a trailing
  // newline fails the check, as it is not a name character.
  if (!text || !IsSafePackageVersion(*text)) return {};
  return *text;
}

void PackageCache::RemovePartialDownloads(const fs::path& root) {
  std::error_code error;
  int removed = 0;
  // With no root folder yet, the iterator starts at its end and the loop does nothing.
  for (const auto& package : fs::directory_iterator(root, error)) {
    std::error_code inner;
    for (const auto& entry : fs::directory_iterator(package.path() / "files", inner)) {
      // Cached files are named <crc32>_<size>; anything with a dot is a
      // download that never finished (".fetch", ".fetch.part-...").
      if (entry.path().filename().string().find('.') != std::string::npos && fs::remove(entry.path(), inner))
        ++removed;
    }
  }
  if (removed > 0) Platform::Log::Info("Patch", "removed ", removed, " partial downloads left by an earlier run");
}

void PackageCache::ClearUnused(const PackageManifest& keep) const {
  std::set<std::string> wanted;
  // Matching goes by cache name, so a file carried over unchanged from an older version is kept.
  for (const auto& file : keep.Files) wanted.insert(CacheName(file));
  std::error_code error;
  int removed = 0;
  for (const auto& entry : fs::directory_iterator(_folder / "files", error)) {
    if (wanted.count(entry.path().filename().string()) == 0 && fs::remove(entry.path(), error)) ++removed;
  }
  const std::string keepManifest = keep.PackageVersion + ".json";
  for (const auto& entry : fs::directory_iterator(_folder / "manifests", error)) {
    if (entry.path().filename() != keepManifest && fs::remove(entry.path(), error)) ++removed;
  }
  if (removed > 0 && Platform::Log::Switch("DEBUG_PATCH")) {
    Platform::Log::Debug("Patch", _packageName, ": removed ", removed, " unused cache files");
  }
}

}  // namespace ClientFramework
