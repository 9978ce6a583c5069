#pragma once
// The PostgreSQL back end (libpq): one database that several server
// processes share. Writes run SERIALIZABLE, so each behaves as if it ran
// alone, as on SQLite; a transaction PostgreSQL cancels because it lost a
// race with another process ("40001", "40P01") fails with kRetryCode and
// Database::Write runs it again. Reads see one REPEATABLE READ snapshot.

#include <memory>
#include <string>

#include "server/storage/database.h"

namespace Server {

class PostgresDatabase final : public Database {
 public:
  // Connects once to check the address; the pool opens the rest on demand.
  static Platform::Result<std::unique_ptr<Database>> Open(std::string url, std::size_t mostConnections);

  Platform::Status LockSchema(Connection& connection) override;
  std::string SchemaSql(std::string_view sql) const override;

 private:
  PostgresDatabase(std::string url, std::size_t mostConnections)
      : Database(Kind::PostgreSQL, mostConnections), _url(std::move(url)) {}
  Platform::Result<std::unique_ptr<Connection>> OpenConnection() override;
  const char* BeginWrite() const override { return "BEGIN ISOLATION LEVEL SERIALIZABLE"; }
  const char* BeginRead() const override { return "BEGIN ISOLATION LEVEL REPEATABLE READ"; }

  std::string _url;
};

}  // namespace Server
