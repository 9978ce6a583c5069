/*
 * Keeps each uploaded picture as a file plus a database row, and the row decides whether the
 * picture is live. Add writes the file before the row, Read asks the row before it opens the file,
 * and Sweep removes the rows before the files. Bind sets the row's mark, which takes the picture
 * out of Sweep's reach for good. Bind, Read and Sweep work out the same age limit from the
 * caller's time, so an expired unbound picture is gone for readers even before a sweep deletes it.
 */
#include "server/uploads/picture_store.h"

#include <system_error>
#include <utility>

#include "platform/core/atomic_file.h"
#include "platform/core/crypto/random.h"
#include "platform/core/log.h"
#include "server/storage/migrations.h"

namespace Server {

namespace {

constexpr const char* kTag = "[FennicServer]";
constexpr std::int64_t kHourMs = 60 * 60 * 1000;
constexpr std::string_view kPicturesPath = "pictures/";
constexpr std::string_view kPngSuffix = ".png";

// Version 1: one row per stored picture. `bound` turns 1 once a profile
// edit names the picture; unbound rows past their lifetime go with their
// files.
constexpr Migration kSteps[] = {{1, R"sql(
CREATE TABLE uploads (
  id TEXT PRIMARY KEY,
  uid INTEGER NOT NULL,
  created_ms INTEGER NOT NULL,
  bound INTEGER NOT NULL DEFAULT 0
) WITHOUT ROWID;
CREATE INDEX uploads_by_uid ON uploads (uid, created_ms);
CREATE INDEX uploads_unbound ON uploads (created_ms) WHERE bound = 0;
)sql"}};

}  // namespace

Platform::Result<std::unique_ptr<PictureStore>> PictureStore::Open(const std::filesystem::path& dataDir,
                                                                   const DatabaseSettings& databaseSettings,
                                                                   UploadSettings settings, PublicBase publicBase) {
  auto database = Database::Open(databaseSettings, dataDir / kDatabaseFile);
  if (!database) return database.status();
  // In a database shared with the game's tables the uploads keep their own
  // version; their own file keeps the plain one.
  const std::string versions = (*database)->kind() == Database::Kind::SQLite ? kSchemaVersionTable
                                                                              : "upload_schema_version";
  if (auto migrated = Migrate(**database, kSteps, versions); !migrated) return migrated;
  std::filesystem::path folder = dataDir / kFolder;
  std::error_code error;
  // An existing folder is no error here, though the call then returns false; that is why only the
  // error code is tested.
  std::filesystem::create_directories(folder, error);
  if (error) return Platform::Status::Fail("cannot create " + folder.string() + ": " + error.message());
  // The constructor is private, which std::make_unique could not call, so the object is made with
  // new inside this member.
  return std::unique_ptr<PictureStore>(
      new PictureStore(std::move(*database), std::move(folder), std::move(settings), std::move(publicBase)));
}

PictureStore::PictureStore(std::unique_ptr<Database> database, std::filesystem::path folder, UploadSettings settings,
                           PublicBase publicBase)
    : _database(std::move(database)),
      _folder(std::move(folder)),
      _settings(std::move(settings)),
      _publicBase(std::move(publicBase)) {}

bool PictureStore::IsPictureId(std::string_view id) {
  // What passes holds no dot or slash, so Read can turn request text into a file name inside the
  // folder. Upper-case digits are refused, which leaves each id a single spelling.
  if (id.size() != 32) return false;
  for (char c : id) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

std::filesystem::path PictureStore::FileOf(std::string_view id) const {
  return _folder / (std::string(id) + std::string(kPngSuffix));
}

std::string PictureStore::UrlOf(std::string_view id) const {
  return _publicBase() + std::string(kPicturesPath) + std::string(id) + std::string(kPngSuffix);
}

std::optional<std::string> PictureStore::IdOfUrl(std::string_view url) const {
  const std::string prefix = _publicBase() + std::string(kPicturesPath);
  // The length is compared first, so the cuts below stay in range and the middle is exactly 32
  // characters. With a base of 20 characters the prefix has 29, and only a text of 29 + 32 + 4 =
  // 65 characters goes on. An address made under a different base gives nothing.
  if (url.size() != prefix.size() + 32 + kPngSuffix.size() || url.substr(0, prefix.size()) != prefix ||
      url.substr(url.size() - kPngSuffix.size()) != kPngSuffix)
    return std::nullopt;
  const std::string_view id = url.substr(prefix.size(), 32);
  if (!IsPictureId(id)) return std::nullopt;
  return std::string(id);
}

Platform::Result<std::optional<std::string>> PictureStore::Add(std::int64_t uid, std::int64_t nowMs,
                                                               std::string_view png) {
  // 16 random bytes make 32 hex digits, the form IsPictureId asks for.
  auto id = Platform::Crypto::RandomHex(16);
  if (!id) return id.status();
  // The count and the row go in one write transaction, so parallel uploads
  // of one account cannot pass the limit together. The file is written
  // first under its final name (an id nobody has yet) and removed again
  // when the row is not kept.
  if (auto written = Platform::WriteFileAtomically(FileOf(*id), png, 0644, Platform::ExistingFile::Keep); !written)
    return written;
  auto kept = _database->Write([&](Connection& connection) -> Platform::Result<bool> {
    auto count = connection.Prepare("SELECT COUNT(*) FROM uploads WHERE uid = ? AND created_ms > ?");
    // The window moves with the upload's own time: a row made exactly one hour ago no longer
    // counts.
    count.Bind(uid).Bind(nowMs - kHourMs);
    auto row = count.Next();
    if (!row) return row.status();
    // The new picture is not in the count yet, hence >=: with a limit of 20, the 20th upload finds
    // 19 rows and passes, and the 21st finds 20 and is refused.
    if (*row && count.Int(0) >= _settings.PerAccountPerHour) return false;
    auto insert = connection.Prepare("INSERT INTO uploads (id, uid, created_ms) VALUES (?, ?, ?)");
    if (auto ran = insert.Bind(*id).Bind(uid).Bind(nowMs).Run(); !ran) return ran;
    return true;
  });
  // A failed write and a reached limit both leave a file without a row, so both remove it. An
  // error of the removal is dropped, so that the caller still gets the database's failure or the
  // empty answer for the limit.
  if (!kept || !*kept) {
    std::error_code ignored;
    std::filesystem::remove(FileOf(*id), ignored);
    if (!kept) return kept.status();
    return std::optional<std::string>();
  }
  return std::optional<std::string>(std::move(*id));
}

Platform::Result<bool> PictureStore::Bind(std::string_view url, std::int64_t nowMs) {
  const std::optional<std::string> id = IdOfUrl(url);
  if (!id) return false;
  // Seconds become milliseconds: a lifetime of 86400 puts the limit 86400000 ms back. A picture
  // made exactly then is still live, since the query takes >= here and Sweep takes <; no row is
  // both live and due for deletion.
  const std::int64_t oldest = nowMs - _settings.UnboundLifetimeSeconds * 1000;
  return _database->Write([&](Connection& connection) -> Platform::Result<bool> {
    // The age is tested in the update itself, so an expired picture cannot be bound just because
    // no sweep has come by yet. A row that is already bound matches at any age and counts as
    // changed, so naming the same picture again still gives true.
    auto update = connection.Prepare("UPDATE uploads SET bound = 1 WHERE id = ? AND (bound = 1 OR created_ms >= ?)");
    if (auto ran = update.Bind(*id).Bind(oldest).Run(); !ran) return ran;
    return connection.Changes() > 0;
  });
}

Platform::Result<std::optional<std::string>> PictureStore::Read(std::string_view id, std::int64_t nowMs) {
  // This check must stay ahead of FileOf, which puts the id into a path as it is.
  if (!IsPictureId(id)) return std::optional<std::string>();
  const std::int64_t oldest = nowMs - _settings.UnboundLifetimeSeconds * 1000;
  auto live = _database->Read([&](Connection& connection) -> Platform::Result<bool> {
    auto query = connection.Prepare("SELECT 1 FROM uploads WHERE id = ? AND (bound = 1 OR created_ms >= ?)");
    query.Bind(id).Bind(oldest);
    return query.Next();
  });
  if (!live) return live.status();
  if (!*live) return std::optional<std::string>();
  // The file is read after the database work has ended, so a sweep may delete it in between; the
  // caller then gets nothing, as for an unknown id, and not an error.
  auto bytes = Platform::ReadWholeFile(FileOf(id));
  if (!bytes) {
    Platform::Log::Warning(kTag, "picture ", id, " is noted but its file cannot be read");
    return std::optional<std::string>();
  }
  return std::optional<std::string>(std::move(*bytes));
}

Platform::Status PictureStore::Sweep(std::int64_t nowMs) {
  const std::int64_t oldest = nowMs - _settings.UnboundLifetimeSeconds * 1000;
  // Selecting and deleting share one transaction and one condition, so the ids handed back are
  // those of the deleted rows. In SQLite the write lock is held from the start, so no Bind can
  // save a picture between the two statements.
  auto expired = _database->Write([&](Connection& connection) -> Platform::Result<std::vector<std::string>> {
    std::vector<std::string> ids;
    auto query = connection.Prepare("SELECT id FROM uploads WHERE bound = 0 AND created_ms < ?");
    query.Bind(oldest);
    for (;;) {
      auto row = query.Next();
      if (!row) return row.status();
      if (!*row) break;
      ids.push_back(query.Text(0));
    }
    auto remove = connection.Prepare("DELETE FROM uploads WHERE bound = 0 AND created_ms < ?");
    if (auto ran = remove.Bind(oldest).Run(); !ran) return ran;
    return ids;
  });
  if (!expired) return expired.status();
  // The files go only once the write has succeeded; if it fails, no live picture loses its file. A
  // file that cannot be removed stays on disk, but without a row Read does not serve it.
  for (const std::string& id : *expired) {
    std::error_code ignored;
    std::filesystem::remove(FileOf(id), ignored);
  }
  return Platform::Status::Ok();
}

}  // namespace Server
