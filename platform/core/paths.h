#pragma once
// The two folders the app reads and writes besides its build:
//  - the persistent data folder, where stored preferences, saved tables and
//    downloaded packages live: `--data-dir` when given, else
//    $XDG_DATA_HOME/fennic, else ~/.local/share/fennic; created (owner-only)
//    on first use;
//  - the authored content folder: set by the app, else the one the resource
//    lookup finds (resources.h: --resource-dir, $FENNIC_CONTENT_DIR, the
//    install's data folder, the build tree).
// Either can be set before first use; later reads see the new folder.

#include <filesystem>

namespace Platform {

class Paths {
 public:
  static std::filesystem::path PersistentDataPath();
  static void SetPersistentDataPath(std::filesystem::path folder);

  static std::filesystem::path ContentPath();
  static void SetContentPath(std::filesystem::path folder);

  // Forgets both folders, so the next read works them out again; for tests.
  static void Reset();
};

}  // namespace Platform
