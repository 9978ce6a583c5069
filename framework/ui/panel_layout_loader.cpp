/*
 * Turns a package name and an asset name into a loaded layout, either by searching a folder on
 * disk or by asking the patcher. Both loaders return a failed Result when their source has not
 * been set up.
 */
#include "framework/ui/panel_layout_loader.h"

#include <system_error>

#include "framework/packages/package_assets.h"
#include "framework/packages/patch_helper.h"

namespace ClientFramework {

void ContentFolderLayoutLoader::AddPackage(std::string package, std::filesystem::path folder) {
  // Adding a package again replaces its folder.
  _folders[std::move(package)] = std::move(folder);
}

Platform::Result<Platform::LayoutFilePtr> ContentFolderLayoutLoader::Load(const std::string& package,
                                                                         const std::string& location) {
  using Out = Platform::Result<Platform::LayoutFilePtr>;
  const auto folder = _folders.find(package);
  if (folder == _folders.end()) return Out::Fail("package \"" + package + "\" is not known");
  const std::string fileName = location + std::string(Platform::LayoutFile::kFileSuffix);
  std::error_code error;
  // With the error_code overloads a missing or unreadable folder ends the loop and is reported
  // below, with no exception from the walk. The walk order is unspecified, so if two files share
  // the name, either may be the one loaded.
  for (std::filesystem::recursive_directory_iterator it(folder->second, error), end; !error && it != end;
       it.increment(error)) {
    if (it->is_regular_file(error) && it->path().filename() == fileName) {
      return Platform::LayoutFile::LoadFile(it->path().string(), _assets);
    }
  }
  if (error) return Out::Fail(folder->second.string() + ": " + error.message());
  return Out::Fail("package \"" + package + "\" has no layout \"" + location + "\" (" +
                   (folder->second / fileName).string() + ")");
}

Platform::Result<Platform::LayoutFilePtr> PackageLayoutLoader::Load(const std::string& package,
                                                                   const std::string& location) {
  // The instance is dereferenced below, so a call made before the patcher exists has to end here.
  if (!PatchHelper::HasInstance()) {
    return Platform::Result<Platform::LayoutFilePtr>::Fail(package + "/" + location + ": the patcher is not created");
  }
  return LoadLayout(*PatchHelper::Instance(), location, package, _assets);
}

}  // namespace ClientFramework
