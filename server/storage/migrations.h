#pragma once
// The schema's history. A version table (`schema_version` unless a store
// keeps its own beside others in one database) holds the version the
// database is at; each migration moves it one step, in its own transaction, so a
// server killed half-way through restarts from the last finished step. A
// later server adds steps at the end and never edits a released one.

#include <span>
#include <string>

#include "platform/core/result.h"
#include "server/storage/database.h"

namespace Server {

// Steps are written in SQLite's words; the PostgreSQL back end translates
// the column types (see sql_dialect.h), so both run the same list.
struct Migration {
  int version;      // the version the database has once this step has run
  const char* sql;  // one or more statements
};

inline const std::string kSchemaVersionTable = "schema_version";

// Brings the file up to the last step of `steps` (versions 1, 2, ... in
// order). A file newer than the last step is refused: an older server must
// not write to a schema it does not know.
Platform::Status Migrate(Database& database, std::span<const Migration> steps,
                         const std::string& table = kSchemaVersionTable);

// The version the file is at (0 for a new file).
Platform::Result<int> SchemaVersion(Database& database, const std::string& table = kSchemaVersionTable);

}  // namespace Server
