/*
 * Forwards each static preference call to one process-wide PreferenceStore, opened by whichever
 * call needs it first. If the file cannot be opened, a store in memory takes its place, and
 * callers see no difference. Closing empties the holder, so the same path runs again on the next
 * call.
 */
#include "platform/core/player_prefs.h"

#include <cstdlib>
#include <optional>
#include <tuple>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/preference_store.h"

namespace Platform {

namespace {

std::optional<PreferenceStore>& Current() {
  static std::optional<PreferenceStore> store;
  return store;
}

PreferenceStore& Store() {
  std::optional<PreferenceStore>& store = Current();
  if (store) return *store;
  auto opened = PreferenceStore::Open(Paths::PersistentDataPath() / PlayerPrefs::kFileName);
  // The folder is read only at this moment, so a change of data folder while a store is open takes
  // effect after Close.
  if (!opened) {
    Log::Error("[Prefs]", "keeping preferences in memory for this run: ", opened.error());
    // This store stays in use until Close, so the file is not tried again on each call.
    opened = PreferenceStore::InMemory();
  }
  // Only a failure to allocate memory leaves no store at all; nothing can go on then.
  if (!opened) std::abort();
  store.emplace(std::move(*opened));
  return *store;
}

}  // namespace

void PlayerPrefs::UseMemoryOnly() {
  // Saves and drops a store that is already open, so values set earlier reach its file before
  // memory takes over.
  Close();
  auto store = PreferenceStore::InMemory();
  if (!store) std::abort();  // only a failure to allocate memory
  Current().emplace(std::move(*store));
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  return Store().GetString(key, defaultValue);
}
bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }

void PlayerPrefs::SetInt(std::string_view key, int value) { std::ignore = Store().SetInt(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { std::ignore = Store().SetFloat(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  std::ignore = Store().SetString(key, value);
}
void PlayerPrefs::DeleteKey(std::string_view key) { std::ignore = Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { std::ignore = Store().DeleteAll(); }
void PlayerPrefs::Save() { std::ignore = Store().Save(); }

void PlayerPrefs::Close() {
  std::optional<PreferenceStore>& store = Current();
  // Looks at the holder directly, because Store() would open a database just to close it.
  if (!store) return;
  std::ignore = store->Save();
  // This also ends memory-only mode: the next call opens the file in the data folder.
  store.reset();
}

}  // namespace Platform
