#include "server/storage/database.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "platform/core/log.h"

namespace Server {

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

}  // namespace

// ---- Query ------------------------------------------------------------------

Query::~Query() {
  if (_statement == nullptr) return;
  sqlite3_reset(_statement);
  sqlite3_clear_bindings(_statement);
}

Query& Query::Bind(std::int64_t value) {
  if (_statement != nullptr && _bindError == SQLITE_OK) _bindError = sqlite3_bind_int64(_statement, _next, value);
  ++_next;
  return *this;
}

Query& Query::Bind(double value) {
  if (_statement != nullptr && _bindError == SQLITE_OK) _bindError = sqlite3_bind_double(_statement, _next, value);
  ++_next;
  return *this;
}

// An empty string_view may carry a null pointer, which SQLite would read as
// NULL; the empty text is a value like any other.
Query& Query::Bind(std::string_view text) {
  if (_statement != nullptr && _bindError == SQLITE_OK) {
    _bindError = sqlite3_bind_text(_statement, _next, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                                   SQLITE_TRANSIENT);
  }
  ++_next;
  return *this;
}

Query& Query::BindBlob(std::string_view bytes) {
  if (_statement != nullptr && _bindError == SQLITE_OK) {
    _bindError = sqlite3_bind_blob(_statement, _next, bytes.empty() ? "" : bytes.data(), static_cast<int>(bytes.size()),
                                   SQLITE_TRANSIENT);
  }
  ++_next;
  return *this;
}

Query& Query::BindNull() {
  if (_statement != nullptr && _bindError == SQLITE_OK) _bindError = sqlite3_bind_null(_statement, _next);
  ++_next;
  return *this;
}

Platform::Result<bool> Query::Next() {
  if (_statement == nullptr) return _connection.Failure(_connection._prepareError);
  if (_bindError != SQLITE_OK) return _connection.Failure(_bindError);
  const int code = sqlite3_step(_statement);
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  return _connection.Failure(code);
}

Platform::Status Query::Run() {
  auto row = Next();
  if (!row) return row.status();
  return Platform::Status::Ok();
}

bool Query::IsNull(int column) const { return sqlite3_column_type(_statement, column) == SQLITE_NULL; }
std::int64_t Query::Int(int column) const { return sqlite3_column_int64(_statement, column); }
double Query::Double(int column) const { return sqlite3_column_double(_statement, column); }

std::string Query::Text(int column) const {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_statement, column));
  const int size = sqlite3_column_bytes(_statement, column);
  return bytes == nullptr ? std::string() : std::string(bytes, static_cast<std::size_t>(size));
}

// ---- Connection -------------------------------------------------------------

Connection::~Connection() {
  for (auto& [sql, statement] : _statements) sqlite3_finalize(statement);
  sqlite3_close_v2(_handle);
}

Query Connection::Prepare(std::string_view sql) {
  auto cached = _statements.find(std::string(sql));
  if (cached != _statements.end()) return Query(*this, cached->second);
  sqlite3_stmt* statement = nullptr;
  const int code = sqlite3_prepare_v3(_handle, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                      &statement, nullptr);
  if (code != SQLITE_OK) {
    _prepareError = code;
    return Query(*this, nullptr);
  }
  _statements.emplace(std::string(sql), statement);
  return Query(*this, statement);
}

Platform::Status Connection::Execute(const char* sql) {
  const int code = sqlite3_exec(_handle, sql, nullptr, nullptr, nullptr);
  return code == SQLITE_OK ? Platform::Status::Ok() : Failure(code);
}

std::int64_t Connection::LastInsertId() const { return sqlite3_last_insert_rowid(_handle); }
int Connection::Changes() const { return sqlite3_changes(_handle); }

Platform::Status Connection::Failure(int code) const {
  // A write that finds no room reports SQLITE_FULL, but one that fails on
  // the journal or the shared-memory file reports a plain I/O error; both
  // are a full disk when the folder has no free blocks left.
  const char* file = sqlite3_db_filename(_handle, "main");
  if ((code & 0xff) == SQLITE_FULL || ((code & 0xff) == SQLITE_IOERR && file != nullptr && FolderIsFull(file))) {
    return Platform::Status::Fail("database: disk full", SQLITE_FULL);
  }
  return Platform::Status::Fail(std::string("database: ") + sqlite3_errmsg(_handle), code);
}

bool FolderIsFull(const std::filesystem::path& path) {
  struct statvfs info {};
  const std::filesystem::path folder = std::filesystem::is_directory(path) ? path : path.parent_path();
  if (::statvfs(folder.c_str(), &info) != 0) return false;
  return info.f_bavail == 0;
}

bool IsDiskFull(const Platform::Status& status) { return !status.ok() && status.code() == SQLITE_FULL; }

// ---- Database ---------------------------------------------------------------

Platform::Result<std::unique_ptr<Database>> Database::Open(const std::filesystem::path& file) {
  // The file holds password hashes and token digests: only the server's own
  // user may read it. SQLite gives its -wal and -shm files the same mode.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    if (FolderIsFull(file)) return Platform::Status::Fail("database: disk full", SQLITE_FULL);
    return Platform::Status::Fail("cannot create " + file.string());
  }
  const bool owned = ::fchmod(fd, 0600) == 0;
  ::close(fd);
  if (!owned) return Platform::Status::Fail("cannot make " + file.string() + " private");
  std::unique_ptr<Database> database(new Database(file));
  auto first = database->OpenConnection();
  if (!first) return first.status();
  if (auto ready = (*first)->Execute(kSetUp); !ready) return ready;
  if (FolderIsFull(file)) Platform::Log::Warning("[FennicServer]", "disk full: only reads and sign-ins may work");
  database->Return(std::move(first).value());
  return database;
}

Database::~Database() = default;

Platform::Result<std::unique_ptr<Connection>> Database::OpenConnection() const {
  sqlite3* handle = nullptr;
  // Each connection is used by one thread at a time, so SQLite's own
  // per-connection mutex is not needed.
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  const int code = sqlite3_open_v2(_file.c_str(), &handle, flags, nullptr);
  std::unique_ptr<Connection> connection(new Connection(handle));
  if (code != SQLITE_OK) {
    return Platform::Status::Fail("cannot open " + _file.string() + ": " +
                                  (handle != nullptr ? sqlite3_errmsg(handle) : sqlite3_errstr(code)));
  }
  sqlite3_busy_timeout(handle, kBusyTimeoutMillis);
  if (auto keys = connection->Execute("PRAGMA foreign_keys = ON; PRAGMA synchronous = NORMAL;"); !keys) return keys;
  return connection;
}

Platform::Result<Database::Lease> Database::Acquire() {
  {
    std::lock_guard lock(_mutex);
    if (!_idle.empty()) {
      auto connection = std::move(_idle.back());
      _idle.pop_back();
      return Lease(*this, std::move(connection));
    }
  }
  auto opened = OpenConnection();
  if (!opened) return opened.status();
  return Lease(*this, std::move(opened).value());
}

void Database::Return(std::unique_ptr<Connection> connection) {
  std::lock_guard lock(_mutex);
  _idle.push_back(std::move(connection));
}

Database::Lease::~Lease() {
  if (_connection) _owner.Return(std::move(_connection));
}

}  // namespace Server
