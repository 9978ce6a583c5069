#pragma once
// The game's stored preferences, reached from anywhere as the engine's were:
// PlayerPrefs::SetInt("gamemusic", 0), PlayerPrefs::GetString(key, "").
// The store (preference_store.h) opens on first use as "prefs.sqlite3" in
// the persistent data folder; every Set is on disk when it returns. If the
// file cannot be opened the game still runs on a store in memory, with an
// error logged: the values of that run are then lost at exit.
//
// Main thread only, like the rest of the frame loop.

#include <string>
#include <string_view>

namespace Platform {

class PlayerPrefs {
 public:
  static constexpr const char* kFileName = "prefs.sqlite3";

  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static bool HasKey(std::string_view key);

  // A failed write is logged by the store; the game goes on.
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static void Save();

  // Keeps the preferences of this run in memory only: nothing is read from
  // or written to the data folder (a table run without --data-dir).
  static void UseMemoryOnly();

  // Saves and closes the store; the next call opens it again, in the data
  // folder in force then. The app calls it before it exits.
  static void Close();
};

}  // namespace Platform
