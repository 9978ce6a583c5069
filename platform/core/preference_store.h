#pragma once
// Stored preferences: int, float and text values by key in one SQLite file.
// Every change is its own committed transaction, so a value set is on disk
// before the call returns (WAL with synchronous=NORMAL: it survives the
// process being killed; Save() also checkpoints, for a power cut).
//
// Keys are case-sensitive. A value has the type it was last set with; asking
// for another type (GetInt of a text value) gives the default, as the engine
// did. Failures to read log a line and give the default; failures to write
// log a line and come back as a Status.
//
// One thread at a time: the game uses it from the main thread.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/result.h"

namespace Platform {

class PreferenceStore {
 public:
  // Opens the store in `file`, creating it when missing. A file that is not
  // a sound database is moved aside (to "<file>.corrupt-N", its log beside
  // it) with a warning, and a fresh store takes its place; a file that
  // cannot be opened at all (no access, a folder in the way) is a failure.
  static Result<PreferenceStore> Open(const std::filesystem::path& file);
  // A store that keeps its values in memory only, for when the file fails.
  static Result<PreferenceStore> InMemory();

  PreferenceStore(PreferenceStore&&) noexcept;
  PreferenceStore& operator=(PreferenceStore&&) noexcept;
  ~PreferenceStore();

  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  bool HasKey(std::string_view key) const;

  Status SetInt(std::string_view key, int value);
  Status SetFloat(std::string_view key, float value);
  Status SetString(std::string_view key, std::string_view value);
  Status DeleteKey(std::string_view key);
  Status DeleteAll();
  // Writes the log into the database file and syncs it.
  Status Save();

  // Empty for an in-memory store.
  const std::filesystem::path& file() const;

 private:
  struct Connection;
  explicit PreferenceStore(std::unique_ptr<Connection> connection);

  std::unique_ptr<Connection> _connection;
};

}  // namespace Platform
