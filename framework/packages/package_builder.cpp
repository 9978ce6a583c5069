/*
 * Packs the authored content into versioned package folders for the content server and, when
 * asked, into a shipped copy for the client. PackContent checks the settings and the pack list
 * first, then has BuildPackage write each package and ShipPackage copy the result. One built-in
 * list is passed through all the ShipPackage calls and written after the last of them. Throughout,
 * the files that name others are written after what they name, so a run that stops early does not
 * announce content it has not written.
 */
#include "framework/packages/package_builder.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "framework/packages/buildin_file_manifest.h"
#include "framework/packages/crc32.h"
#include "framework/packages/package_files.h"
#include "framework/packages/package_layout.h"
#include "framework/packages/json_fields.h"
#include "framework/packages/package_names.h"
#include "framework/packages/version_bundle.h"
#include "framework/settings/app_settings.h"
#include "framework/settings/secrets.h"
#include "platform/core/app_version.h"

namespace ClientFramework {

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t kMaxSourceFile = std::uint64_t{1} << 31;

struct PackEntry {
  std::string Name;    // with "{More}" replaced
  std::string Folder;  // below content/packages
};

struct PackList {
  std::uint32_t FileOffset = 0;
  std::vector<PackEntry> Packages;
};

// The search resumes behind the inserted text, so a replacement that itself contains `from` is not
// replaced again. `from` must not be empty. With "{More}" replaced by "cn", "{More}_ui" becomes
// "cn_ui" and the search goes on at index 2.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

Platform::Result<PackList> LoadPackList(const fs::path& path, const std::string& more) {
  auto text = ReadWholeFile(path, 1 << 20);
  if (!text) return text.status();
  // Parsing is told not to throw; malformed text gives a discarded value, which is tested below.
  const auto root = nlohmann::json::parse(*text, nullptr, false);
  const std::string name = path.string();
  if (root.is_discarded() || !root.is_object()) return Platform::Result<PackList>::Fail(name + ": not valid JSON");
  PackList list;
  const auto offset = root.find("FileOffset");
  if (offset != root.end()) {
    // The field is optional and stays 0 when absent. Negative numbers and fractions are not
    // unsigned and are refused, and the limit of 4096 makes the 32-bit read below exact.
    if (!offset->is_number_unsigned() || offset->get<std::uint64_t>() > 4096) {
      return Platform::Result<PackList>::Fail(name + ": field \"FileOffset\": must be a whole number up to 4096");
    }
    list.FileOffset = offset->get<std::uint32_t>();
  }
  const auto packages = root.find("Packages");
  if (packages == root.end() || !packages->is_array()) {
    return Platform::Result<PackList>::Fail(name + ": field \"Packages\": missing or not a list");
  }
  for (const auto& entry : *packages) {
    PackEntry pack;
    if (!ReadString(entry, "Name", pack.Name) || !ReadString(entry, "Folder", pack.Folder)) {
      return Platform::Result<PackList>::Fail(name + ": field \"Packages\": each entry needs \"Name\" and \"Folder\"");
    }
    // Replaced before the name is checked, so the check covers the text that came from the
    // settings as well.
    pack.Name = ReplaceAll(pack.Name, "{More}", more);
    if (!IsSafePackageName(pack.Name)) {
      return Platform::Result<PackList>::Fail(name + ": package name \"" + pack.Name + "\" is not a safe name");
    }
    if (!IsSafePackageFileName(pack.Folder)) {
      return Platform::Result<PackList>::Fail(name + ": folder \"" + pack.Folder + "\" is not a plain relative path");
    }
    list.Packages.push_back(std::move(pack));
  }
  return list;
}

// The prefix is fixed, so the same content always packs to the same bytes.
std::string FilePrefix(std::uint32_t size) {
  // The pattern has 13 characters, so a size of 16 gives it once in full and then its first 3
  // again. A size of 0 gives an empty prefix.
  static constexpr std::string_view kPattern = "FennicPackage";
  std::string prefix;
  prefix.reserve(size);
  for (std::uint32_t i = 0; i < size; ++i) prefix.push_back(kPattern[i % kPattern.size()]);
  return prefix;
}

// Drops the folders and everything from the first dot, not the last: "ui/main.layout.json" answers
// to "main". Files in different folders can therefore share an address, which BuildPackage
// refuses.
std::string AddressOf(const std::string& fileName) {
  const auto slash = fileName.rfind('/');
  std::string base = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
  const auto dot = base.find('.');
  return dot == std::string::npos ? base : base.substr(0, dot);
}

Platform::Result<std::vector<std::string>> ListSourceFiles(const fs::path& folder) {
  using Out = Platform::Result<std::vector<std::string>>;
  std::error_code error;
  // symlink_status does not follow links, so a source folder that is itself a link is refused, as
  // is one that does not exist.
  if (!fs::is_directory(fs::symlink_status(folder, error))) return Out::Fail(folder.string() + ": not a folder");
  std::vector<std::string> names;
  fs::recursive_directory_iterator it(folder, fs::directory_options::none, error);
  if (error) return Out::Fail(folder.string() + ": " + error.message());
  for (; it != fs::recursive_directory_iterator(); it.increment(error)) {
    if (error) return Out::Fail(folder.string() + ": " + error.message());
    const auto status = it->symlink_status();
    if (fs::is_directory(status)) continue;
    // The generic form separates folders with '/' on every platform, which AddressOf and the names
    // in the manifest rely on.
    const std::string relative = fs::relative(it->path(), folder).generic_string();
    if (!fs::is_regular_file(status)) return Out::Fail(it->path().string() + ": not a regular file (links are not packed)");
    if (!IsSafePackageFileName(relative)) {
      return Out::Fail(it->path().string() + ": file names may hold only letters, digits, '_', '-' and '.'");
    }
    names.push_back(relative);
  }
  // Directory iteration has no fixed order; sorting makes the manifest list its files in the same
  // order on each run.
  std::sort(names.begin(), names.end());
  return names;
}

// The client refuses to start on broken settings; the build refuses first.
Platform::Status CheckSettings(const fs::path& contentDir) {
  // Loaded only to learn whether loading works; the secrets themselves are dropped.
  auto secrets = LoadSecrets((contentDir / "app" / "secrets.json").string());
  return secrets ? Platform::Status::Ok() : secrets.status();
}

}  // namespace

// Writes each file as it goes, so an error midway leaves earlier files in the version folder, but
// not yet this run's manifest or version file.
Platform::Result<PackageManifest> BuildPackage(const std::string& packageName, const std::string& version,
                                               const fs::path& sourceFolder, std::uint32_t fileOffset,
                                               const fs::path& versionFolder, const fs::path& generatedFolder) {
  auto names = ListSourceFiles(sourceFolder);
  if (!names) return names.status();
  // Each file with the folder it comes from: the authored ones, then those
  // the build generated for this package (a folder it has none for is fine).
  std::vector<std::pair<const fs::path*, std::string>> sources;
  // The pointers refer to this function's own parameters, so they stay valid for the whole loop
  // below.
  for (std::string& name : *names) sources.emplace_back(&sourceFolder, std::move(name));
  std::error_code missing;
  if (!generatedFolder.empty() && fs::exists(generatedFolder, missing)) {
    auto generated = ListSourceFiles(generatedFolder);
    if (!generated) return generated.status();
    for (std::string& name : *generated) sources.emplace_back(&generatedFolder, std::move(name));
  }
  PackageManifest manifest;
  manifest.PackageName = packageName;
  manifest.PackageVersion = version;
  manifest.FileOffset = fileOffset;
  const std::string prefix = FilePrefix(fileOffset);
  for (const auto& [folder, name] : sources) {
    auto content = ReadWholeFile(*folder / name, kMaxSourceFile);
    if (!content) return content.status();
    std::string stored = prefix + *content;
    // Size and CRC-32 are taken over the stored bytes, prefix included, because the client checks
    // the file as it lies on disk. A source of 100 bytes with an offset of 16 is recorded as 116.
    PackageFile file{name, AddressOf(name), stored.size(), Crc32::Of(stored)};
    // Looks among the files added so far, so a clash is found across folders and between authored
    // and generated files, before the second file is written.
    if (const PackageFile* clash = manifest.FindByAddress(file.Address)) {
      return Platform::Result<PackageManifest>::Fail(packageName + ": \"" + name + "\" and \"" + clash->FileName +
                                                     "\" both answer to the address \"" + file.Address + "\"");
    }
    auto written = WriteFileAtomically(versionFolder / name, stored);
    if (!written) return written;
    manifest.Files.push_back(std::move(file));
  }
  // The manifest goes after the files and the version file last, so a
  // client that sees a version finds everything it names.
  auto written = WriteFileAtomically(versionFolder / PackageLayout::ManifestFileName(packageName, version),
                                     WritePackageManifest(manifest));
  if (!written) return written;
  written = WriteFileAtomically(versionFolder / PackageLayout::VersionFileName(packageName), version);
  if (!written) return written;
  return manifest;
}

// Copies what BuildPackage wrote, so the version folder must be complete. The manifest and the
// version file come last here too.
Platform::Status ShipPackage(const PackageManifest& manifest, const fs::path& versionFolder,
                             const fs::path& shippedRoot, BuildinFileManifest& buildin) {
  const fs::path target = shippedRoot / manifest.PackageName;
  std::vector<std::string> names;
  for (const auto& file : manifest.Files) names.push_back(file.FileName);
  names.push_back(PackageLayout::ManifestFileName(manifest.PackageName, manifest.PackageVersion));
  names.push_back(PackageLayout::VersionFileName(manifest.PackageName));
  for (const std::string& name : names) {
    auto bytes = ReadWholeFile(versionFolder / name, kMaxSourceFile);
    if (!bytes) return bytes.status();
    auto written = WriteFileAtomically(target / name, *bytes);
    if (!written) return written;
  }
  // Entries are added only after every copy has succeeded. The manifest and version file are left
  // out of the list, since the client reads those two by name without the built-in query.
  for (const auto& file : manifest.Files) {
    buildin.BuildinFiles.push_back({manifest.PackageName, file.FileName, file.FileCRC32});
  }
  return Platform::Status::Ok();
}

Platform::Result<PackReport> PackContent(const PackOptions& options) {
  // The version becomes a folder name and part of file names, so it is checked before any path is
  // built from it.
  if (!IsSafePackageVersion(options.Version)) {
    return Platform::Result<PackReport>::Fail("--version \"" + options.Version +
                                              "\" may hold only letters, digits, '_', '-' and '.'");
  }
  auto settings = LoadAppSettings((options.ContentDir / "app" / "AppSettings.json").string());
  if (!settings) return settings.status();
  auto checked = CheckSettings(options.ContentDir);
  if (!checked) return checked;
  auto list = LoadPackList(options.ContentDir / "packages" / "packages.json", settings->More);
  if (!list) return list.status();

  PackReport report;
  report.HostPath = PackageLayout::AppNameAndPlatformAndVersion(settings->CDN_CompanyAccount, settings->CDN_AppName,
                                                                Platform::AppVersion(), false);
  const fs::path hostFolder = options.OutDir / report.HostPath;
  const fs::path shippedRoot = options.ShippedDir / StreamingAssetsDefine::RootFolderName;
  // An empty ShippedDir means that only the server's folder is built; shippedRoot is then not
  // used.
  if (!options.ShippedDir.empty()) {
    // The shipped copy is rebuilt whole, so it never lists a stale file.
    std::error_code error;
    fs::remove_all(shippedRoot, error);
    if (error) return Platform::Result<PackReport>::Fail(shippedRoot.string() + ": " + error.message());
  }
  BuildinFileManifest buildin;
  std::vector<LastestPackageVersionInfo> versions;
  for (const PackEntry& entry : list->Packages) {
    const fs::path versionFolder = hostFolder / entry.Name / options.Version;
    // Without a GeneratedDir an empty path is passed, which BuildPackage skips. Joining the empty
    // path with the folder would instead name a folder relative to the working directory.
    auto manifest = BuildPackage(entry.Name, options.Version, options.ContentDir / "packages" / entry.Folder,
                                 list->FileOffset, versionFolder,
                                 options.GeneratedDir.empty() ? fs::path() : options.GeneratedDir / entry.Folder);
    if (!manifest) return manifest.status();
    if (!options.ShippedDir.empty()) {
      auto shipped = ShipPackage(*manifest, versionFolder, shippedRoot, buildin);
      if (!shipped) return shipped;
    }
    versions.push_back({entry.Name, options.Version});
    report.Packages.push_back(std::move(manifest).value());
  }
  // Removing the old root also removed the old list, so a run that fails before this point leaves
  // none, and the client then takes nothing as shipped.
  if (!options.ShippedDir.empty()) {
    auto written = WriteFileAtomically(shippedRoot / StreamingAssetsDefine::BuildinFileManifestFile,
                                       WriteBuildinFileManifest(buildin));
    if (!written) return written;
  }
  // Written after all packages, so the bundle names a version only when each package folder it
  // refers to is complete.
  auto written = WriteFileAtomically(hostFolder / PackageLayout::VersionInfoTxt, WriteVersionBundle(versions));
  if (!written) return written;
  return report;
}

}  // namespace ClientFramework
