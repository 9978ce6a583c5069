#pragma once
// Typed loads from a package: a layout file (a scene tree, instantiated with
// LayoutFile::Instantiate) and the language table. Packages carry data only;
// the behaviours a layout names are compiled in and registered by type name.
// Errors name the package and the asset.

#include <string>

#include "platform/core/result.h"
#include "platform/ui/language_table.h"
#include "platform/ui/layout_file.h"
#include "platform/ui/ui_assets.h"

namespace ClientFramework {

class PatchHelper;

// `assets` resolves the sprite sets and clips the layout names; it must
// outlive the layout.
Platform::Result<Platform::LayoutFilePtr> LoadLayout(PatchHelper& patcher, const std::string& location,
                                                     const std::string& packageName, const Platform::UiAssets& assets);

Platform::Result<Platform::LanguageTable> LoadLanguageTable(PatchHelper& patcher, const std::string& location,
                                                            const std::string& packageName);

}  // namespace ClientFramework
