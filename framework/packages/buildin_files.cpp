/*
 * Answers whether a package file is in the shipped copy and where it lies. The parsed list is held
 * in one static pointer that Manifest() fills on demand and Reset() empties. Path building does
 * not consult the list, so callers need Query to learn whether a file counts as shipped.
 */
#include "framework/packages/buildin_files.h"

#include <memory>

#include "framework/packages/buildin_file_manifest.h"
#include "framework/packages/package_files.h"
#include "framework/packages/package_layout.h"
#include "framework/settings/shipped_folder.h"
#include "platform/core/log.h"

namespace ClientFramework {

namespace {

std::unique_ptr<BuildinFileManifest>& Loaded() {
  static std::unique_ptr<BuildinFileManifest> manifest;
  return manifest;
}

const BuildinFileManifest& Manifest() {
  auto& manifest = Loaded();
  if (manifest) return *manifest;
  // The empty list is stored before reading starts. A failed read or parse therefore leaves it in
  // place, and later queries answer false without touching the disk or logging again until
  // Reset().
  manifest = std::make_unique<BuildinFileManifest>();
  const auto path = ShippedFolder::Path() / StreamingAssetsDefine::RootFolderName /
                    StreamingAssetsDefine::BuildinFileManifestFile;
  auto text = ReadWholeFile(path, 64 * 1024 * 1024);
  if (!text) {
    Platform::Log::Warning("Patch", "no built-in packages: ", text.error());
    return *manifest;
  }
  auto parsed = ParseBuildinFileManifest(*text);
  if (!parsed) {
    Platform::Log::Error("Patch", path.string(), ": ", parsed.error());
    return *manifest;
  }
  *manifest = std::move(parsed).value();
  return *manifest;
}

}  // namespace

bool BuildinFiles::Query(const std::string& packageName, const PackageFile& file) {
  return Manifest().Contains(packageName, file.FileName, file.FileCRC32);
}

std::filesystem::path BuildinFiles::PackageFolder(const std::string& packageName) {
  return ShippedFolder::Path() / StreamingAssetsDefine::RootFolderName / packageName;
}

std::filesystem::path BuildinFiles::FilePath(const std::string& packageName, const std::string& fileName) {
  return PackageFolder(packageName) / fileName;
}

// References obtained from Manifest() dangle after this.
void BuildinFiles::Reset() { Loaded().reset(); }

}  // namespace ClientFramework
