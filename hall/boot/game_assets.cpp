/*
 * Builds variant-dependent names from the app settings on each call; with the label "A",
 * "HallPackage" becomes "HallPackage_A".
 */
#include "hall/boot/game_assets.h"

#include "framework/settings/app_configs.h"

namespace Hall {

const std::string& GameAssets::MORE() { return ClientFramework::AppConfigs::MORE(); }

std::string GameAssets::PREFIX() { return MORE() + "_"; }

std::string GameAssets::SUFFIX() { return "_" + MORE(); }

std::string GameAssets::Suffixed(const std::string& baseName) { return baseName + SUFFIX(); }

}  // namespace Hall
