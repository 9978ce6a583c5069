#pragma once
// The game server's SQLite database: one file in the data folder, opened in
// WAL mode so readers never wait for a writer, with a pool of connections so
// every request thread works on its own. Writes run in BEGIN IMMEDIATE
// transactions: the write lock is taken before the first read, so two
// requests that read a balance and write it back are serialised and neither
// update is lost. SQL is always prepared with bound parameters.

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/result.h"

namespace Server {

class Connection;

// One prepared statement of a connection, bound and stepped in place. The
// statement stays cached in its connection; a Query resets it when it ends.
class Query {
 public:
  Query(Query&&) = delete;
  ~Query();

  // Parameters in the order of the "?" marks.
  Query& Bind(std::int64_t value);
  Query& Bind(std::string_view text);
  Query& Bind(const std::string& text) { return Bind(std::string_view(text)); }
  Query& Bind(const char* text) { return Bind(std::string_view(text)); }
  Query& BindBlob(std::string_view bytes);
  Query& BindNull();
  Query& Bind(double value);
  Query& Bind(const std::optional<std::string>& text) { return text ? Bind(std::string_view(*text)) : BindNull(); }

  // The next row: true when there is one, false when the query is done.
  Platform::Result<bool> Next();
  // Runs a statement that returns no rows.
  Platform::Status Run();

  bool IsNull(int column) const;
  std::int64_t Int(int column) const;
  double Double(int column) const;
  std::string Text(int column) const;

 private:
  friend class Connection;
  Query(Connection& connection, sqlite3_stmt* statement) : _connection(connection), _statement(statement) {}

  Connection& _connection;
  sqlite3_stmt* _statement;
  int _next = 1;
  int _bindError = SQLITE_OK;
};

class Connection {
 public:
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // A cached statement for `sql`. A statement that does not prepare is a
  // programming error; it is reported as a failure of Next()/Run().
  Query Prepare(std::string_view sql);
  Platform::Status Execute(const char* sql);
  std::int64_t LastInsertId() const;
  int Changes() const;
  Platform::Status Failure(int code) const;

 private:
  friend class Database;
  friend class Query;
  explicit Connection(sqlite3* handle) : _handle(handle) {}

  sqlite3* _handle;
  std::unordered_map<std::string, sqlite3_stmt*> _statements;
  int _prepareError = SQLITE_OK;
};

// Whether the folder holding `path` (or `path` itself, when a folder) has no
// free blocks left for this user.
bool FolderIsFull(const std::filesystem::path& path);
// Whether a failure of this database was a full disk: its code is then
// SQLITE_FULL and its message says "disk full".
bool IsDiskFull(const Platform::Status& status);

class Database {
 public:
  // Opens (creating) the file and readies it: WAL, a busy timeout, foreign
  // keys. The schema is the caller's (see Migrate).
  static Platform::Result<std::unique_ptr<Database>> Open(const std::filesystem::path& file);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // A connection for the length of one piece of work.
  class Lease {
   public:
    Lease(Database& owner, std::unique_ptr<Connection> connection)
        : _owner(owner), _connection(std::move(connection)) {}
    Lease(Lease&&) = default;
    ~Lease();
    Connection& operator*() { return *_connection; }
    Connection* operator->() { return _connection.get(); }

   private:
    Database& _owner;
    std::unique_ptr<Connection> _connection;
  };
  Platform::Result<Lease> Acquire();

  // Runs `work(Connection&)`, which returns a Result, inside BEGIN IMMEDIATE
  // ... COMMIT. A failed Result rolls the transaction back; a value
  // (refusals included) is committed.
  // Writers of this process queue on a lock first: SQLite's own wait for
  // a busy database sleeps in steps of up to 100 ms, which under parallel
  // writes costs far more than the writes themselves. The busy wait remains
  // for other processes on the same file.
  template <class Work>
  auto Write(Work&& work) -> decltype(work(std::declval<Connection&>())) {
    std::lock_guard writing(_writeLock);
    return InTransaction("BEGIN IMMEDIATE", work);
  }
  // Reads from one snapshot of the database.
  template <class Work>
  auto Read(Work&& work) -> decltype(work(std::declval<Connection&>())) {
    return InTransaction("BEGIN DEFERRED", work);
  }

  const std::filesystem::path& File() const { return _file; }

 private:
  explicit Database(std::filesystem::path file) : _file(std::move(file)) {}
  Platform::Result<std::unique_ptr<Connection>> OpenConnection() const;
  void Return(std::unique_ptr<Connection> connection);

  template <class Work>
  auto InTransaction(const char* begin, Work& work) -> decltype(work(std::declval<Connection&>())) {
    auto lease = Acquire();
    if (!lease) return lease.status();
    Connection& connection = **lease;
    if (auto begun = connection.Execute(begin); !begun) return begun;
    auto result = work(connection);
    if (!result) {
      (void)connection.Execute("ROLLBACK");
      return result;
    }
    if (auto committed = connection.Execute("COMMIT"); !committed) {
      (void)connection.Execute("ROLLBACK");
      return committed;
    }
    return result;
  }

  std::filesystem::path _file;
  std::mutex _mutex;
  std::mutex _writeLock;
  std::vector<std::unique_ptr<Connection>> _idle;
};

}  // namespace Server
