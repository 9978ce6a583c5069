/*
 * Moves a database file forward through numbered steps, with one write transaction for each step.
 * Migrate checks the numbering of the whole list before it touches the file. Then, for each step,
 * it reads the stored version, applies the SQL and stores the new version on one connection, so a
 * failure undoes all three together.
 */
#include "server/storage/migrations.h"

#include <string>

#include "platform/core/log.h"

namespace Server {

namespace {

constexpr const char* kTag = "[Storage]";

Platform::Result<int> ReadVersion(Connection& connection) {
  if (auto made = connection.Execute("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)"); !made)
    return made;
  auto query = connection.Prepare("SELECT version FROM schema_version");
  auto row = query.Next();
  if (!row) return row.status();
  return *row ? static_cast<int>(query.Int(0)) : 0;
}

Platform::Status WriteVersion(Connection& connection, int version) {
  // The old row goes first, so the table holds a single row and ReadVersion can stop after one.
  if (auto cleared = connection.Prepare("DELETE FROM schema_version").Run(); !cleared) return cleared;
  return connection.Prepare("INSERT INTO schema_version (version) VALUES (?)").Bind(std::int64_t{version}).Run();
}

}  // namespace

Platform::Result<int> SchemaVersion(Database& database) {
  // Write and not Read, because ReadVersion creates the version table when it is absent.
  return database.Write([](Connection& connection) { return ReadVersion(connection); });
}

Platform::Status Migrate(Database& database, std::span<const Migration> steps) {
  const int latest = steps.empty() ? 0 : steps.back().version;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // Versions 1, 2, 4 fail at index 2, where 3 is expected, before any step has run.
    if (steps[i].version != static_cast<int>(i) + 1) return Platform::Status::Fail("migrations out of order");
  }
  for (const Migration& step : steps) {
    // Each step reads the version again under the write lock, so two servers
    // started on one file cannot both run a step.
    auto ran = database.Write([&](Connection& connection) -> Platform::Result<bool> {
      auto version = ReadVersion(connection);
      if (!version) return version.status();
      if (*version > latest) {
        return Platform::Status::Fail("the database is at schema version " + std::to_string(*version) +
                                      ", newer than this server's " + std::to_string(latest));
      }
      // A file at version 2 passes over steps 1 and 2 here and runs step 3.
      if (*version >= step.version) return false;
      if (auto applied = connection.Execute(step.sql); !applied) return applied;
      if (auto written = WriteVersion(connection, step.version); !written) return written;
      return true;
    });
    if (!ran) return ran.status();
    if (*ran) Platform::Log::Info(kTag, "schema moved to version ", step.version);
  }
  return Platform::Status::Ok();
}

}  // namespace Server
