/*
 * Keeps preferences as key/value rows in one SQLite table. Opening a store builds a Connection,
 * which checks the file, creates the table and prepares the statements that later reads and writes
 * reuse. A damaged file is renamed and replaced by an empty one; other failures go back to the
 * caller. Typed reads go through Lookup, writes through Run. Since calls share the statements,
 * each use has to end with a reset.
 */
#include "platform/core/preference_store.h"

#include <sqlite3.h>

#include <string>
#include <system_error>
#include <utility>

#include "platform/core/log.h"

namespace Platform {

namespace fs = std::filesystem;

namespace {

constexpr const char* kTag = "[Prefs]";

// Another process on the same folder (a second client) holds the write lock
// only for one short statement.
constexpr int kBusyTimeoutMillis = 250;

// No declared type on `value`, so SQLite keeps each value's own type
// (integer, real or text) and a read can tell them apart. The key's default
// binary collation makes keys case-sensitive.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
    "PRAGMA user_version = 1;";

struct StatementDeleter {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

struct DatabaseDeleter {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Database = std::unique_ptr<sqlite3, DatabaseDeleter>;

// SQLite reads a null pointer as SQL NULL, and an empty string_view may
// carry one; the empty key and the empty text are values like any other.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // SQLITE_STATIC makes SQLite keep the pointer without copying, so the text has to stay alive
  // while the statement runs. The length is passed, so the view needs no terminator.
  sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// The message is that of the latest call on the connection, so this has to run before any other
// call on it. A null handle means the open could not even allocate one.
Status Failure(sqlite3* db, int code) {
  return Status::Fail(db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code), code);
}

// Extended codes keep the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779, and 779 &
// 0xff is 11, SQLITE_CORRUPT.
bool IsDamage(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

Status Execute(sqlite3* db, const char* sql) {
  const int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  return code == SQLITE_OK ? Status::Ok() : Failure(db, code);
}

// The first column of the first row of a statement without parameters.
Result<std::string> QueryText(sqlite3* db, const char* sql) {
  sqlite3_stmt* raw = nullptr;
  int code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  Statement statement(raw);
  if (code != SQLITE_OK) return Failure(db, code);
  code = sqlite3_step(raw);
  if (code != SQLITE_ROW)
    return code == SQLITE_DONE ? Status::Fail("no answer to " + std::string(sql)) : Failure(db, code);
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
  return std::string(text != nullptr ? text : "");
}

// The check's first complaint, past its "*** in database main ***" heading:
// one line is enough for the log.
std::string FirstFinding(const std::string& report) {
  // With the 24-character heading, its newline at 24 and "Page 3: x" next, start is 25; a newline
  // at 34 gives length 9. If no newline follows, the length is oversized and substr stops at the
  // end.
  std::size_t start = 0;
  if (report.rfind("***", 0) == 0 && report.find('\n') != std::string::npos) start = report.find('\n') + 1;
  return report.substr(start, report.find('\n', start) - start);
}

Result<Statement> Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* raw = nullptr;
  const int code = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  if (code != SQLITE_OK) return Failure(db, code);
  return Statement(raw);
}

fs::path WithSuffix(fs::path file, const std::string& suffix) {
  file += suffix;
  return file;
}

// Renames a damaged file (and its write-ahead log, which belongs with it)
// to the first free "<file>.corrupt-N"; the shared-memory index is only a
// cache of the log and goes.
Result<fs::path> MoveAside(const fs::path& file) {
  std::error_code error;
  // With .corrupt-1 taken, prefs.sqlite3 becomes prefs.sqlite3.corrupt-2 and its log
  // prefs.sqlite3.corrupt-2-wal, so SQLite can still pair them by name.
  for (int n = 1; n <= 1000; ++n) {
    const fs::path aside = WithSuffix(file, ".corrupt-" + std::to_string(n));
    if (fs::exists(aside, error)) continue;
    fs::rename(file, aside, error);
    if (error) return Status::Fail("cannot move it aside to " + aside.string() + ": " + error.message());
    if (fs::exists(WithSuffix(file, "-wal"), error))
      fs::rename(WithSuffix(file, "-wal"), WithSuffix(aside, "-wal"), error);
    fs::remove(WithSuffix(file, "-shm"), error);
    return aside;
  }
  return Status::Fail("too many damaged copies beside it already");
}

}  // namespace

struct PreferenceStore::Connection {
  fs::path file;  // empty in memory
  Database db;    // declared before the statements, so it closes after them
  Statement get;
  Statement set;
  Statement has;
  Statement remove;
  Statement removeAll;

  static Result<std::unique_ptr<Connection>> Open(const fs::path& file) {
    auto connection = std::make_unique<Connection>();
    connection->file = file;
    // An absolute name never reads as a "file:" URI.
    std::error_code error;
    const fs::path absolute = fs::absolute(file, error);
    const std::string name = file.empty() ? ":memory:" : (error ? file : absolute).string();
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually hands back a handle even when opening fails, and the error text is read from
    // it.
    connection->db.reset(raw);  // closed on every way out
    if (code != SQLITE_OK) return Failure(raw, code);
    sqlite3_extended_result_codes(raw, 1);
    // SQLite can fall back to read-only access and still report success, so this has to be asked.
    if (sqlite3_db_readonly(raw, "main") == 1) return Status::Fail("the file is read-only", SQLITE_READONLY);
    sqlite3_busy_timeout(raw, kBusyTimeoutMillis);

    if (!file.empty()) {
      auto mode = QueryText(raw, "PRAGMA journal_mode = WAL");
      if (!mode) return mode.status();
      if (*mode != "wal") Log::Warning(kTag, file.string(), ": no write-ahead log here, journal mode ", *mode);
    }
    if (Status status = Execute(raw, "PRAGMA synchronous = NORMAL"); !status) return status;
    auto check = QueryText(raw, "PRAGMA quick_check");
    if (!check) return check.status();
    // quick_check reports damage as text in a successful result. The SQLITE_CORRUPT code lets
    // PreferenceStore::Open treat it as damage and move the file aside.
    if (*check != "ok") return Status::Fail(FirstFinding(*check), SQLITE_CORRUPT);
    if (Status status = Execute(raw, kSchema); !status) return status;

    struct Wanted {
      Statement* slot;
      const char* sql;
    };
    const Wanted wanted[] = {
        {&connection->get, "SELECT value FROM prefs WHERE key = ?1"},
        {&connection->set,
         "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
         "ON CONFLICT (key) DO UPDATE SET value = excluded.value"},
        {&connection->has, "SELECT 1 FROM prefs WHERE key = ?1"},
        {&connection->remove, "DELETE FROM prefs WHERE key = ?1"},
        {&connection->removeAll, "DELETE FROM prefs"},
    };
    // Preparing compiles against the schema, so the table has to exist by now.
    for (const Wanted& w : wanted) {
      auto statement = Prepare(raw, w.sql);
      if (!statement) return statement.status();
      *w.slot = std::move(*statement);
    }
    return connection;
  }

  // Reads `key` with `read` when it holds a value of SQLite type `type`.
  template <typename T, typename Read>
  T Lookup(std::string_view key, int type, T fallback, Read read) const {
    sqlite3_stmt* statement = get.get();
    BindText(statement, 1, key);
    const int code = sqlite3_step(statement);
    // Stays the answer for a missing key, a value of another type and a failed read alike.
    T result = std::move(fallback);
    if (code == SQLITE_ROW && sqlite3_column_type(statement, 0) == type) {
      // The value has to be copied out before the reset, which invalidates the column's text.
      result = read(statement);
    } else if (code != SQLITE_ROW && code != SQLITE_DONE) {
      Log::Warning(kTag, "cannot read \"", key, "\": ", sqlite3_errmsg(db.get()));
    }
    // Reset at once: a statement left mid-way holds a read transaction open.
    sqlite3_reset(statement);
    return result;
  }

  // Expects the parameters to be bound already. No transaction is opened here, so each statement
  // commits by itself before SQLITE_DONE comes back.
  Status Run(sqlite3_stmt* statement, std::string_view what) {
    const int code = sqlite3_step(statement);
    // Taken before the reset, so that the message still belongs to the step.
    const Status status = code == SQLITE_DONE ? Status::Ok() : Failure(db.get(), code);
    sqlite3_reset(statement);
    // Drops the pointers into the caller's text, which need not outlive this call.
    sqlite3_clear_bindings(statement);
    if (!status) Log::Error(kTag, "cannot ", what, ": ", status.message());
    return status;
  }
};

PreferenceStore::PreferenceStore(std::unique_ptr<Connection> connection) : _connection(std::move(connection)) {}
PreferenceStore::PreferenceStore(PreferenceStore&&) noexcept = default;
PreferenceStore& PreferenceStore::operator=(PreferenceStore&&) noexcept = default;
PreferenceStore::~PreferenceStore() = default;

Result<PreferenceStore> PreferenceStore::Open(const fs::path& file) {
  auto first = Connection::Open(file);
  if (first) return PreferenceStore(std::move(*first));
  // A lock or a missing permission says nothing against the contents, so the file then stays where
  // it is.
  if (!IsDamage(first.status().code())) {
    Log::Error(kTag, "cannot open ", file.string(), ": ", first.error());
    return first.status();
  }
  // The failed Connection is already destroyed, so the file is closed when it is renamed.
  auto aside = MoveAside(file);
  if (!aside) {
    Log::Error(kTag, file.string(), " is damaged (", first.error(), ") and ", aside.error());
    return aside.status();
  }
  Log::Warning(kTag, file.string(), " is damaged (", first.error(), "); moved it to ", aside->string(),
               " and started with no preferences");
  auto fresh = Connection::Open(file);
  if (!fresh) {
    Log::Error(kTag, "cannot create ", file.string(), ": ", fresh.error());
    return fresh.status();
  }
  return PreferenceStore(std::move(*fresh));
}

Result<PreferenceStore> PreferenceStore::InMemory() {
  auto connection = Connection::Open({});
  if (!connection) {
    Log::Error(kTag, "cannot open a store in memory: ", connection.error());
    return connection.status();
  }
  return PreferenceStore(std::move(*connection));
}

// Only a stored integer counts: after SetFloat(key, 2) this gives defaultValue, not 2.
int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
  return _connection->Lookup(key, SQLITE_INTEGER, defaultValue,
                             [](sqlite3_stmt* s) { return static_cast<int>(sqlite3_column_int64(s, 0)); });
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  return _connection->Lookup(key, SQLITE_FLOAT, defaultValue,
                             [](sqlite3_stmt* s) { return static_cast<float>(sqlite3_column_double(s, 0)); });
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  return _connection->Lookup(key, SQLITE_TEXT, std::string(defaultValue), [](sqlite3_stmt* s) {
    // The byte count is asked after the text, so it measures that same UTF-8 form; using it keeps
    // zero bytes inside the value.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    return std::string(text != nullptr ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
  });
}

// True for a value of any type, so a typed read of the same key may still give its default. A
// failed lookup counts as absent.
bool PreferenceStore::HasKey(std::string_view key) const {
  sqlite3_stmt* statement = _connection->has.get();
  BindText(statement, 1, key);
  const int code = sqlite3_step(statement);
  if (code != SQLITE_ROW && code != SQLITE_DONE) {
    Log::Warning(kTag, "cannot look up \"", key, "\": ", sqlite3_errmsg(_connection->db.get()));
  }
  sqlite3_reset(statement);
  return code == SQLITE_ROW;
}

Status PreferenceStore::SetInt(std::string_view key, int value) {
  sqlite3_stmt* statement = _connection->set.get();
  BindText(statement, 1, key);
  sqlite3_bind_int64(statement, 2, value);
  return _connection->Run(statement, "store an int");
}

Status PreferenceStore::SetFloat(std::string_view key, float value) {
  sqlite3_stmt* statement = _connection->set.get();
  BindText(statement, 1, key);
  // A double holds every float exactly, so GetFloat gets the same number back. SQLite stores NaN
  // as NULL, though: GetFloat then gives its default while HasKey is true.
  sqlite3_bind_double(statement, 2, static_cast<double>(value));
  return _connection->Run(statement, "store a float");
}

Status PreferenceStore::SetString(std::string_view key, std::string_view value) {
  sqlite3_stmt* statement = _connection->set.get();
  BindText(statement, 1, key);
  BindText(statement, 2, value);
  return _connection->Run(statement, "store a text");
}

// Deleting a key that is not there also ends in SQLITE_DONE and counts as success.
Status PreferenceStore::DeleteKey(std::string_view key) {
  sqlite3_stmt* statement = _connection->remove.get();
  BindText(statement, 1, key);
  return _connection->Run(statement, "delete a preference");
}

Status PreferenceStore::DeleteAll() { return _connection->Run(_connection->removeAll.get(), "delete the preferences"); }

// The writes are committed already; this copies the log into the main file. A passive checkpoint
// does not wait for other connections, so it may leave part of the log and still succeed. Without
// a log, as in memory, it does nothing and succeeds.
Status PreferenceStore::Save() {
  const int code =
      sqlite3_wal_checkpoint_v2(_connection->db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  if (code == SQLITE_OK) return Status::Ok();
  Status status = Failure(_connection->db.get(), code);
  Log::Error(kTag, "cannot save ", _connection->file.string(), ": ", status.message());
  return status;
}

const fs::path& PreferenceStore::file() const { return _connection->file; }

}  // namespace Platform
