#pragma once
// The uploaded pictures: each under a random 128-bit id as
// <data-dir>/pictures/<32 hex>.png, noted in uploads.sqlite3 with its
// account, its time and whether a profile edit has bound it. The store
// keeps its own database file, so its schema moves on its own.
//
// Uploads count against their account for an hour; one that no edit binds
// within the unbound lifetime is deleted with its file.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/result.h"
#include "server/storage/database.h"
#include "server/storage/database_settings.h"
#include "server/uploads/upload_settings.h"

namespace Server {

class PictureStore {
 public:
  static constexpr const char* kDatabaseFile = "uploads.sqlite3";
  static constexpr const char* kFolder = "pictures";

  // `publicBase` gives the server's public address, ending in "/"; picture
  // addresses are it + "pictures/<id>.png". It is asked each time, since the
  // listener whose address it may be starts after the store opens.
  using PublicBase = std::function<std::string()>;
  // The notes live in `database`'s store: uploads.sqlite3 in the data
  // folder, or the shared PostgreSQL database. The pictures themselves are
  // files in the data folder, which every server process must share.
  static Platform::Result<std::unique_ptr<PictureStore>> Open(const std::filesystem::path& dataDir,
                                                              const DatabaseSettings& database,
                                                              UploadSettings settings, PublicBase publicBase);

  // Stores `png` for `uid` unless the account has used its uploads of the
  // last hour; the new id, or nothing at the limit.
  Platform::Result<std::optional<std::string>> Add(std::int64_t uid, std::int64_t nowMs, std::string_view png);
  // Marks the picture of an address this server issued as bound to a
  // profile; false for any other address or a picture already deleted.
  Platform::Result<bool> Bind(std::string_view url, std::int64_t nowMs);
  // The stored PNG of a live picture, or nothing.
  Platform::Result<std::optional<std::string>> Read(std::string_view id, std::int64_t nowMs);
  // Deletes the unbound pictures older than the lifetime.
  Platform::Status Sweep(std::int64_t nowMs);

  std::string UrlOf(std::string_view id) const;
  // The id of an address this server would issue, or nothing.
  std::optional<std::string> IdOfUrl(std::string_view url) const;
  // True for exactly 32 lower-case hex digits.
  static bool IsPictureId(std::string_view id);

 private:
  PictureStore(std::unique_ptr<Database> database, std::filesystem::path folder, UploadSettings settings,
               PublicBase publicBase);
  std::filesystem::path FileOf(std::string_view id) const;

  std::unique_ptr<Database> _database;
  std::filesystem::path _folder;
  UploadSettings _settings;
  PublicBase _publicBase;
};

}  // namespace Server
