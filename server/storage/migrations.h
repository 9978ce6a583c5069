#pragma once
// The schema's history. The table `schema_version` holds the version the
// file is at; each migration moves it one step, in its own transaction, so a
// server killed half-way through restarts from the last finished step. A
// later server adds steps at the end and never edits a released one.

#include <span>

#include "platform/core/result.h"
#include "server/storage/database.h"

namespace Server {

struct Migration {
  int version;      // the version the file has once this step has run
  const char* sql;  // one or more statements
};

// Brings the file up to the last step of `steps` (versions 1, 2, ... in
// order). A file newer than the last step is refused: an older server must
// not write to a schema it does not know.
Platform::Status Migrate(Database& database, std::span<const Migration> steps);

// The version the file is at (0 for a new file).
Platform::Result<int> SchemaVersion(Database& database);

}  // namespace Server
