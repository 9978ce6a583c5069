#include "framework/settings/shipped_folder.h"

#include "platform/core/resources.h"

namespace ClientFramework {

namespace {

std::filesystem::path& Override() {
  static std::filesystem::path path;
  return path;
}

}  // namespace

std::filesystem::path ShippedFolder::Path() {
  if (!Override().empty()) return Override();
  return Platform::Resources::PathOr(Platform::Resource::Shipped);
}

void ShippedFolder::SetPath(std::filesystem::path path) { Override() = std::move(path); }

}  // namespace ClientFramework
