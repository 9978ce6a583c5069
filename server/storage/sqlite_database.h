#pragma once
// The SQLite back end: one file in the data folder, opened in WAL mode so
// readers never wait for a writer; writes take the file's write lock with
// BEGIN IMMEDIATE before their first read. One server process per file.

#include <filesystem>
#include <memory>

#include "server/storage/database.h"

namespace Server {

class SqliteDatabase final : public Database {
 public:
  static Platform::Result<std::unique_ptr<Database>> Open(const std::filesystem::path& file,
                                                          std::size_t mostConnections);

  Platform::Status LockSchema(Connection&) override { return Platform::Status::Ok(); }
  std::string SchemaSql(std::string_view sql) const override { return std::string(sql); }

 private:
  SqliteDatabase(std::filesystem::path file, std::size_t mostConnections)
      : Database(Kind::SQLite, mostConnections), _file(std::move(file)) {}
  Platform::Result<std::unique_ptr<Connection>> OpenConnection() override;
  const char* BeginWrite() const override { return "BEGIN IMMEDIATE"; }
  const char* BeginRead() const override { return "BEGIN DEFERRED"; }

  std::filesystem::path _file;
};

}  // namespace Server
