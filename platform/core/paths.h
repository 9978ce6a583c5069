#pragma once
// The two folders the app reads and writes besides its build:
//  - the persistent data folder, where stored preferences, saved tables and
//    downloaded packages live: `--data-dir` when given, else
//    $XDG_DATA_HOME/fennic, else ~/.local/share/fennic; created (owner-only)
//    on first use;
//  - the shipped content folder, the copy of `content/` that comes with the
//    build: set by the app, else $FENNIC_CONTENT_DIR, else the nearest
//    `content` folder beside the executable or in a folder above it (the
//    repository's own when run from build/<preset>/bin).
// Either can be set before first use; later reads see the new folder.

#include <filesystem>

namespace Platform {

class Paths {
 public:
  static std::filesystem::path PersistentDataPath();
  static void SetPersistentDataPath(std::filesystem::path folder);

  static std::filesystem::path ContentPath();
  static void SetContentPath(std::filesystem::path folder);

  // The `content` folder in `start` or in the nearest folder above it;
  // start/content when there is none.
  static std::filesystem::path FindContentFolder(const std::filesystem::path& start);

  // Forgets both folders, so the next read works them out again; for tests.
  static void Reset();
};

}  // namespace Platform
