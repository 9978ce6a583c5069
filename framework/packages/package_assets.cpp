/*
 * Turns the bytes of a package asset into a layout or a language table. Both loaders fetch the
 * bytes through PatchHelper::LoadSync, pass a load failure on unchanged, and otherwise hand the
 * bytes to the matching parser.
 */
#include "framework/packages/package_assets.h"

#include "framework/packages/patch_helper.h"

namespace ClientFramework {

Platform::Result<Platform::LayoutFilePtr> LoadLayout(PatchHelper& patcher, const std::string& location,
                                                     const std::string& packageName, const Platform::UiAssets& assets) {
  auto bytes = patcher.LoadSync(location, packageName);
  if (!bytes) return bytes.status();
  // The "package/location" text labels the source for the parser.
  return Platform::LayoutFile::Parse(packageName + "/" + location, **bytes, assets);
}

Platform::Result<Platform::LanguageTable> LoadLanguageTable(PatchHelper& patcher, const std::string& location,
                                                            const std::string& packageName) {
  auto bytes = patcher.LoadSync(location, packageName);
  if (!bytes) return bytes.status();
  return Platform::LanguageTable::Parse(packageName + "/" + location, **bytes);
}

}  // namespace ClientFramework
