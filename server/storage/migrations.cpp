/*
 * Moves a database through its list of schema steps, one write transaction per step. Each
 * transaction takes the schema lock, reads the stored version, and either skips the step or runs
 * its SQL and records the new version. The first failure ends the run and leaves the earlier steps
 * in place.
 */
#include "server/storage/migrations.h"

#include <string>

#include "platform/core/log.h"

namespace Server {

namespace {

constexpr const char* kTag = "[Storage]";

// The version table's name comes from the code, never from outside.
Platform::Result<int> ReadVersion(Database& database, Connection& connection, const std::string& table) {
  // Must come before any query: on PostgreSQL the lock also sets the isolation level, which is
  // refused once the transaction has run one.
  if (auto locked = database.LockSchema(connection); !locked) return locked;
  const std::string create = "CREATE TABLE IF NOT EXISTS " + table + " (version INTEGER NOT NULL)";
  if (auto made = connection.Execute(create.c_str()); !made) return made;
  auto query = connection.Prepare("SELECT version FROM " + table);
  auto row = query.Next();
  if (!row) return row.status();
  // No row means no step has finished yet, so the version is 0.
  return *row ? static_cast<int>(query.Int(0)) : 0;
}

Platform::Status WriteVersion(Connection& connection, const std::string& table, int version) {
  // Clearing first keeps the table at one row, and also works when it is still empty.
  if (auto cleared = connection.Prepare("DELETE FROM " + table).Run(); !cleared) return cleared;
  return connection.Prepare("INSERT INTO " + table + " (version) VALUES (?)").Bind(std::int64_t{version}).Run();
}

}  // namespace

Platform::Result<int> SchemaVersion(Database& database, const std::string& table) {
  // A write even though it only asks, since ReadVersion may create the table.
  return database.Write([&](Connection& connection) { return ReadVersion(database, connection, table); });
}

Platform::Status Migrate(Database& database, std::span<const Migration> steps, const std::string& table) {
  const int latest = steps.empty() ? 0 : steps.back().version;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // Versions 1, 3 fail here at i = 1 (3 is not 2), before any step has run.
    if (steps[i].version != static_cast<int>(i) + 1) return Platform::Status::Fail("migrations out of order");
  }
  for (const Migration& step : steps) {
    // Each step reads the version again under the schema lock, so two
    // servers started on one database cannot both run a step.
    auto ran = database.Write([&](Connection& connection) -> Platform::Result<bool> {
      auto version = ReadVersion(database, connection, table);
      if (!version) return version.status();
      if (*version > latest) {
        return Platform::Status::Fail("the database is at schema version " + std::to_string(*version) +
                                      ", newer than this server's " + std::to_string(latest));
      }
      // At version 5 of 7, steps 1 to 5 return false and only 6 and 7 run.
      if (*version >= step.version) return false;
      const std::string sql = database.SchemaSql(step.sql);
      if (auto applied = connection.Execute(sql.c_str()); !applied) return applied;
      if (auto written = WriteVersion(connection, table, step.version); !written) return written;
      return true;
    });
    if (!ran) return ran.status();
    if (*ran) Platform::Log::Info(kTag, "schema moved to version ", step.version);
  }
  return Platform::Status::Ok();
}

}  // namespace Server
