/*
 * Works out the data folder and the content folder on first read and keeps both answers in one
 * process-wide state behind a mutex. A setter replaces the stored value, and later reads return
 * the new one. The data folder is also created on the first read after it is set, while the
 * content folder comes from the Resources lookup and is not created here.
 */
#include "platform/core/paths.h"

#include <cstdlib>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/resources.h"

namespace Platform {

namespace fs = std::filesystem;

namespace {

constexpr const char* kTag = "[Paths]";

struct PathState {
  std::mutex mutex;
  std::optional<fs::path> dataPath;
  bool dataPathReady = false;  // created (or tried) since it was last set
  std::optional<fs::path> contentPath;
};

PathState& State() {
  static PathState state;
  return state;
}

// An empty variable counts as unset, so `HOME=` moves on to the next choice instead of giving a
// relative path.
std::optional<fs::path> Environment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return fs::path(value);
}

fs::path DefaultDataPath() {
  // Relative XDG values are to be ignored, as the base-directory rules say.
  if (auto xdg = Environment("XDG_DATA_HOME"); xdg && xdg->is_absolute()) return *xdg / "fennic";
  if (auto home = Environment("HOME")) return *home / ".local" / "share" / "fennic";
  std::error_code error;
  return fs::current_path(error) / "fennic-data";
}

void CreateDataFolder(const fs::path& folder) {
  std::error_code error;
  if (fs::is_directory(folder, error)) return;
  // create_directories also returns false when the folder already exists, so the error code has to
  // confirm a failure.
  if (!fs::create_directories(folder, error) && error) {
    Log::Error(kTag, "cannot create the data folder ", folder.string(), ": ", error.message());
    return;
  }
  // It will hold the player's account data: keep other users out.
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
}

}  // namespace

fs::path Paths::PersistentDataPath() {
  PathState& state = State();
  std::lock_guard lock(state.mutex);
  if (!state.dataPath) state.dataPath = DefaultDataPath();
  if (!state.dataPathReady) {
    CreateDataFolder(*state.dataPath);
    // Set even when creation failed, so the error is logged once for the folder rather than on
    // every read.
    state.dataPathReady = true;
  }
  return *state.dataPath;
}

void Paths::SetPersistentDataPath(fs::path folder) {
  PathState& state = State();
  std::lock_guard lock(state.mutex);
  state.dataPath = std::move(folder);
  state.dataPathReady = false;
}

fs::path Paths::ContentPath() {
  PathState& state = State();
  std::lock_guard lock(state.mutex);
  // Kept after the first read: a later Resources::SetResourceDir has no effect here until Reset.
  if (!state.contentPath) state.contentPath = Resources::PathOr(Resource::Content);
  return *state.contentPath;
}

void Paths::SetContentPath(fs::path folder) {
  PathState& state = State();
  std::lock_guard lock(state.mutex);
  state.contentPath = std::move(folder);
}

void Paths::Reset() {
  PathState& state = State();
  std::lock_guard lock(state.mutex);
  state.dataPath.reset();
  state.dataPathReady = false;
  state.contentPath.reset();
}

}  // namespace Platform
