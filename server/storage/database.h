#pragma once
// The game server's storage, behind one interface with two back ends:
// SQLite (one file in the data folder, one server process) and PostgreSQL
// (one database shared by several server processes). Modules write their SQL
// once, with "?" marks for bound parameters and the portable subset both
// speak (ON CONFLICT, RETURNING); the back end translates what it must.
//
// A connection is leased from a pool bounded by the settings. Writes run in
// a transaction that behaves as if it ran alone: BEGIN IMMEDIATE on SQLite
// (the write lock is taken before the first read), SERIALIZABLE on
// PostgreSQL, where a transaction that lost a race with another process is
// rolled back and run again. A write's work may therefore run more than
// once: it must keep everything it changes inside the database.

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/result.h"

namespace Server {

class Connection;

// One parameter of a statement.
struct SqlValue {
  enum class Kind { Null, Int, Double, Text, Blob };
  Kind kind = Kind::Null;
  std::int64_t integer = 0;
  double real = 0;
  std::string bytes;  // Text and Blob
};

// A back end's prepared statement, cached in its connection.
class Statement {
 public:
  virtual ~Statement() = default;
  // Runs the statement with `parameters` when `start`, else moves on; true
  // while there is a row to read.
  virtual Platform::Result<bool> Step(const std::vector<SqlValue>& parameters, bool start) = 0;
  // Forgets the last run's rows.
  virtual void Reset() = 0;
  virtual bool IsNull(int column) const = 0;
  virtual std::int64_t Int(int column) const = 0;
  virtual double Double(int column) const = 0;
  virtual std::string Text(int column) const = 0;
};

// One run of a cached statement: parameters bound in the order of the "?"
// marks, then stepped row by row.
class Query {
 public:
  Query(Query&&) = delete;
  ~Query();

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

  bool IsNull(int column) const { return _statement->IsNull(column); }
  std::int64_t Int(int column) const { return _statement->Int(column); }
  double Double(int column) const { return _statement->Double(column); }
  std::string Text(int column) const { return _statement->Text(column); }

 private:
  friend class Connection;
  Query(Connection& connection, Statement* statement) : _connection(connection), _statement(statement) {}

  Connection& _connection;
  Statement* _statement;
  std::vector<SqlValue> _parameters;
  bool _started = false;
};

class Connection {
 public:
  virtual ~Connection() = default;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // A cached statement for `sql`. A statement that does not prepare is a
  // programming error; it is reported as a failure of Next()/Run().
  Query Prepare(std::string_view sql) { return Query(*this, StatementFor(sql)); }
  // Runs one or more statements without parameters.
  virtual Platform::Status Execute(const char* sql) = 0;
  // Rows the last statement changed.
  virtual int Changes() const = 0;
  // Why the last statement failed to prepare.
  virtual Platform::Status PrepareFailure() const = 0;
  // False once the link to the server is lost: the pool drops it.
  virtual bool Usable() const { return true; }

 protected:
  Connection() = default;
  virtual Statement* StatementFor(std::string_view sql) = 0;
};

// Whether the folder holding `path` (or `path` itself, when a folder) has no
// free blocks left for this user.
bool FolderIsFull(const std::filesystem::path& path);
// The failure code of a full disk, whichever the back end.
inline constexpr int kDiskFullCode = 13;
// The failure code of a write that lost a race with another one and may be
// run again.
inline constexpr int kRetryCode = 40001;
// Whether a failure of this database was a full disk ("disk full").
bool IsDiskFull(const Platform::Status& status);

struct DatabaseSettings;

class Database {
 public:
  enum class Kind { SQLite, PostgreSQL };
  // A write that keeps losing races gives up after this many runs.
  static constexpr int kMostWriteRuns = 30;

  // Opens (creating) an SQLite file: WAL, a busy timeout, foreign keys.
  // The schema is the caller's (see Migrate).
  static Platform::Result<std::unique_ptr<Database>> Open(const std::filesystem::path& file,
                                                          std::size_t mostConnections = 32);
  // The database the settings name: their PostgreSQL address, else the
  // SQLite file `file`.
  static Platform::Result<std::unique_ptr<Database>> Open(const DatabaseSettings& settings,
                                                          const std::filesystem::path& file);
  virtual ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  Kind kind() const { return _kind; }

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
  // Waits for a free connection when the pool is at its size.
  Platform::Result<Lease> Acquire();

  // Runs `work(Connection&)`, which returns a Result, inside a write
  // transaction. A failed Result rolls the transaction back; a value
  // (refusals included) is committed. A transaction that lost a race is run
  // again.
  template <class Work>
  auto Write(Work&& work) -> decltype(work(std::declval<Connection&>())) {
    for (int run = 1;; ++run) {
      // SQLite writers of this process queue on a lock first: SQLite's own
      // wait for a busy file sleeps in steps of up to 100 ms, which under
      // parallel writes costs far more than the writes themselves. Its busy
      // wait remains for other processes on the same file.
      std::unique_lock<std::mutex> writing;
      if (_kind == Kind::SQLite) writing = std::unique_lock(_writeLock);
      auto result = InTransaction(BeginWrite(), work);
      if (result || run >= kMostWriteRuns || !Retryable(result)) return result;
      writing = {};
      BackOff(run);
    }
  }
  // Reads from one snapshot of the database.
  template <class Work>
  auto Read(Work&& work) -> decltype(work(std::declval<Connection&>())) {
    for (int run = 1;; ++run) {
      auto result = InTransaction(BeginRead(), work);
      if (result || run >= kMostWriteRuns || !Retryable(result)) return result;
    }
  }

  // Whether the storage answers a trivial query.
  Platform::Status Ping();
  // Takes, inside the current write, a lock that orders schema changes of
  // every process on this database.
  virtual Platform::Status LockSchema(Connection& connection) = 0;
  // Translates a migration written in SQLite's words into this back end's.
  virtual std::string SchemaSql(std::string_view sql) const = 0;

 protected:
  Database(Kind kind, std::size_t mostConnections) : _kind(kind), _mostConnections(mostConnections) {}
  virtual Platform::Result<std::unique_ptr<Connection>> OpenConnection() = 0;
  virtual const char* BeginWrite() const = 0;
  virtual const char* BeginRead() const = 0;

 private:
  void Return(std::unique_ptr<Connection> connection);
  // A short random pause before a lost write runs again, longer each time,
  // so the transactions that collided do not collide again.
  static void BackOff(int run);
  static bool Retryable(const Platform::Status& status) { return status.code() == kRetryCode; }
  template <class T>
  static bool Retryable(const Platform::Result<T>& result) {
    return Retryable(result.status());
  }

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

  const Kind _kind;
  const std::size_t _mostConnections;
  std::mutex _mutex;
  std::condition_variable _returned;
  std::size_t _open = 0;  // leased or idle
  std::mutex _writeLock;
  std::vector<std::unique_ptr<Connection>> _idle;
};

}  // namespace Server
