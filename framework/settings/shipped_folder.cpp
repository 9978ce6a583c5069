/*
 * Finds the shipped folder: a path given to SetPath wins, otherwise one is worked out from the
 * running executable at each call.
 */
#include "framework/settings/shipped_folder.h"

#include <system_error>

namespace ClientFramework {

namespace {

std::filesystem::path& Override() {
  static std::filesystem::path path;
  return path;
}

// For /opt/game/bin/client this gives /opt/game/shipped; if the link can't be read, the working
// directory stands in.
std::filesystem::path BesideExecutable() {
  std::error_code error;
  const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::filesystem::current_path(error) / "shipped";
  return executable.parent_path().parent_path() / "shipped";
}

}  // namespace

std::filesystem::path ShippedFolder::Path() {
  if (!Override().empty()) return Override();
  return BesideExecutable();
}

void ShippedFolder::SetPath(std::filesystem::path path) { Override() = std::move(path); }

}  // namespace ClientFramework
