#pragma once
// Where PostgreSQL's SQL differs from the SQLite words the server's modules
// and migrations are written in, in one place.

#include <string>
#include <string_view>

namespace Server {

// "?" and "?N" parameter marks become "$N" ("?" counts on from the last
// mark, as in SQLite); marks inside quoted text are left alone.
std::string PostgresParameters(std::string_view sql);

// Column types and table options of a migration: 64-bit INTEGER (BIGINT),
// an INTEGER PRIMARY KEY of its own (an identity column), BLOB (BYTEA),
// REAL (DOUBLE PRECISION); "WITHOUT ROWID" goes.
std::string PostgresSchema(std::string_view sql);

}  // namespace Server
