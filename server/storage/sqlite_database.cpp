#include "server/storage/sqlite_database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <unordered_map>

#include "platform/core/log.h"

namespace Server {

static_assert(kDiskFullCode == SQLITE_FULL);

namespace {

// A writer holds the lock for one short transaction; a request that finds it
// taken waits this long before it gives up and answers a server error.
constexpr int kBusyTimeoutMillis = 5000;

// WAL with synchronous=NORMAL: a commit is in the log file before COMMIT
// returns, so a killed process loses nothing it committed; only a power cut
// can take the last commits since the previous checkpoint.
constexpr const char* kSetUp =
    "PRAGMA journal_mode = WAL;"
    "PRAGMA synchronous = NORMAL;"
    "PRAGMA foreign_keys = ON;";

class SqliteConnection;

class SqliteStatement final : public Statement {
 public:
  SqliteStatement(SqliteConnection& connection, sqlite3_stmt* statement)
      : _connection(connection), _statement(statement) {}
  ~SqliteStatement() override { sqlite3_finalize(_statement); }

  Platform::Result<bool> Step(const std::vector<SqlValue>& parameters, bool start) override;
  void Reset() override {
    sqlite3_reset(_statement);
    sqlite3_clear_bindings(_statement);
  }
  bool IsNull(int column) const override { return sqlite3_column_type(_statement, column) == SQLITE_NULL; }
  std::int64_t Int(int column) const override { return sqlite3_column_int64(_statement, column); }
  double Double(int column) const override { return sqlite3_column_double(_statement, column); }
  std::string Text(int column) const override {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_statement, column));
    const int size = sqlite3_column_bytes(_statement, column);
    return bytes == nullptr ? std::string() : std::string(bytes, static_cast<std::size_t>(size));
  }

 private:
  int Bind(const std::vector<SqlValue>& parameters);

  SqliteConnection& _connection;
  sqlite3_stmt* _statement;
};

class SqliteConnection final : public Connection {
 public:
  explicit SqliteConnection(sqlite3* handle) : _handle(handle) {}
  ~SqliteConnection() override {
    _statements.clear();
    sqlite3_close_v2(_handle);
  }

  Platform::Status Execute(const char* sql) override {
    const int code = sqlite3_exec(_handle, sql, nullptr, nullptr, nullptr);
    return code == SQLITE_OK ? Platform::Status::Ok() : Failure(code);
  }
  int Changes() const override { return sqlite3_changes(_handle); }
  Platform::Status PrepareFailure() const override { return Failure(_prepareError); }

  Platform::Status Failure(int code) const {
    // A write that finds no room reports SQLITE_FULL, but one that fails on
    // the journal or the shared-memory file reports a plain I/O error; both
    // are a full disk when the folder has no free blocks left.
    const char* file = sqlite3_db_filename(_handle, "main");
    if ((code & 0xff) == SQLITE_FULL || ((code & 0xff) == SQLITE_IOERR && file != nullptr && FolderIsFull(file))) {
      return Platform::Status::Fail("database: disk full", kDiskFullCode);
    }
    return Platform::Status::Fail(std::string("database: ") + sqlite3_errmsg(_handle), code);
  }

 protected:
  Statement* StatementFor(std::string_view sql) override {
    auto cached = _statements.find(std::string(sql));
    if (cached != _statements.end()) return cached->second.get();
    sqlite3_stmt* statement = nullptr;
    const int code = sqlite3_prepare_v3(_handle, sql.data(), static_cast<int>(sql.size()),
                                        SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (code != SQLITE_OK) {
      _prepareError = code;
      return nullptr;
    }
    auto made = std::make_unique<SqliteStatement>(*this, statement);
    Statement* kept = made.get();
    _statements.emplace(std::string(sql), std::move(made));
    return kept;
  }

 private:
  sqlite3* _handle;
  std::unordered_map<std::string, std::unique_ptr<SqliteStatement>> _statements;
  int _prepareError = SQLITE_OK;
};

// An empty text may carry a null pointer, which SQLite would read as NULL;
// the empty text is a value like any other.
int SqliteStatement::Bind(const std::vector<SqlValue>& parameters) {
  int index = 1;
  for (const SqlValue& value : parameters) {
    const char* bytes = value.bytes.empty() ? "" : value.bytes.data();
    const int size = static_cast<int>(value.bytes.size());
    int code = SQLITE_OK;
    switch (value.kind) {
      case SqlValue::Kind::Null: code = sqlite3_bind_null(_statement, index); break;
      case SqlValue::Kind::Int: code = sqlite3_bind_int64(_statement, index, value.integer); break;
      case SqlValue::Kind::Double: code = sqlite3_bind_double(_statement, index, value.real); break;
      case SqlValue::Kind::Text: code = sqlite3_bind_text(_statement, index, bytes, size, SQLITE_TRANSIENT); break;
      case SqlValue::Kind::Blob: code = sqlite3_bind_blob(_statement, index, bytes, size, SQLITE_TRANSIENT); break;
    }
    if (code != SQLITE_OK) return code;
    ++index;
  }
  return SQLITE_OK;
}

Platform::Result<bool> SqliteStatement::Step(const std::vector<SqlValue>& parameters, bool start) {
  if (start) {
    if (const int bound = Bind(parameters); bound != SQLITE_OK) return _connection.Failure(bound);
  }
  const int code = sqlite3_step(_statement);
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  return _connection.Failure(code);
}

}  // namespace

Platform::Result<std::unique_ptr<Database>> SqliteDatabase::Open(const std::filesystem::path& file,
                                                                 std::size_t mostConnections) {
  // The file holds password hashes and token digests: only the server's own
  // user may read it. SQLite gives its -wal and -shm files the same mode.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    if (FolderIsFull(file)) return Platform::Status::Fail("database: disk full", kDiskFullCode);
    return Platform::Status::Fail("cannot create " + file.string());
  }
  const bool owned = ::fchmod(fd, 0600) == 0;
  ::close(fd);
  if (!owned) return Platform::Status::Fail("cannot make " + file.string() + " private");
  std::unique_ptr<Database> database(new SqliteDatabase(file, mostConnections));
  {
    auto first = database->Acquire();
    if (!first) return first.status();
    if (auto ready = (*first)->Execute(kSetUp); !ready) return ready;
  }
  if (FolderIsFull(file)) Platform::Log::Warning("[FennicServer]", "disk full: only reads and sign-ins may work");
  return database;
}

Platform::Result<std::unique_ptr<Connection>> SqliteDatabase::OpenConnection() {
  sqlite3* handle = nullptr;
  // Each connection is used by one thread at a time, so SQLite's own
  // per-connection mutex is not needed.
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  const int code = sqlite3_open_v2(_file.c_str(), &handle, flags, nullptr);
  auto connection = std::make_unique<SqliteConnection>(handle);
  if (code != SQLITE_OK) {
    return Platform::Status::Fail("cannot open " + _file.string() + ": " +
                                  (handle != nullptr ? sqlite3_errmsg(handle) : sqlite3_errstr(code)));
  }
  sqlite3_busy_timeout(handle, kBusyTimeoutMillis);
  if (auto keys = connection->Execute("PRAGMA foreign_keys = ON; PRAGMA synchronous = NORMAL;"); !keys) return keys;
  return std::unique_ptr<Connection>(std::move(connection));
}

}  // namespace Server
