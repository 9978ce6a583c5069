/*
 * Loads a panel's layout through the patcher singleton, and returns a failed result instead of
 * touching the singleton when none has been created yet.
 */
#include "framework/boot/package_layout_loader.h"

#include "framework/packages/package_assets.h"
#include "framework/packages/patch_helper.h"

namespace ClientFramework {

Platform::Result<Platform::LayoutFilePtr> PackageLayoutLoader::Load(const std::string& package,
                                                                   const std::string& location) {
  if (!PatchHelper::HasInstance()) return Platform::Result<Platform::LayoutFilePtr>::Fail("no patcher yet");
  return LoadLayout(*PatchHelper::Instance(), location, package, _assets);
}

}  // namespace ClientFramework
