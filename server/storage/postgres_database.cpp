#include "server/storage/postgres_database.h"

#include <libpq-fe.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <unordered_map>

#include "server/storage/sql_dialect.h"

namespace Server {

namespace {

constexpr Oid kByteaType = 17;
// The advisory lock every process takes before it reads or moves the schema
// version.
// The lock is first in its transaction, before any snapshot: the steps that
// follow read at READ COMMITTED, so they see what the process that held the
// lock before committed.
constexpr const char* kSchemaLock =
    "SET TRANSACTION ISOLATION LEVEL READ COMMITTED; SELECT pg_advisory_xact_lock(6172025)";

// A failure with the code the callers know: a lost race is retried, a full
// disk answers as on SQLite; anything else is a plain failure. A unique or
// exclusion violation counts as a lost race too: between serialisable
// writers PostgreSQL may report the conflict that way instead of 40001
// (the statements never expect one, they insert with ON CONFLICT), and the
// run again sees the row the other writer committed.
Platform::Status Failure(PGconn* handle, const PGresult* result) {
  const char* state = result != nullptr ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
  std::string message = result != nullptr ? PQresultErrorMessage(result) : "";
  if (message.empty()) message = PQerrorMessage(handle);
  while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
  const std::string_view code = state != nullptr ? state : "";
  if (code == "40001" || code == "40P01" || code == "23505" || code == "23P01") return Platform::Status::Fail("database: " + message, kRetryCode);
  if (code == "53100") return Platform::Status::Fail("database: disk full", kDiskFullCode);
  return Platform::Status::Fail("database: " + message, 1);
}

bool Succeeded(const PGresult* result) {
  const ExecStatusType status = PQresultStatus(result);
  return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

struct ResultDeleter {
  void operator()(PGresult* result) const { PQclear(result); }
};
using ResultHandle = std::unique_ptr<PGresult, ResultDeleter>;

class PostgresConnection;

class PostgresStatement final : public Statement {
 public:
  PostgresStatement(PostgresConnection& connection, std::string name) : _connection(connection), _name(std::move(name)) {}

  Platform::Result<bool> Step(const std::vector<SqlValue>& parameters, bool start) override;
  void Reset() override { _result.reset(); }
  bool IsNull(int column) const override { return PQgetisnull(_result.get(), _row, column) != 0; }
  std::int64_t Int(int column) const override {
    const char* text = PQgetvalue(_result.get(), _row, column);
    if (text[0] == 't') return 1;  // a boolean
    std::int64_t value = 0;
    std::from_chars(text, text + std::strlen(text), value);
    return value;
  }
  double Double(int column) const override { return std::strtod(PQgetvalue(_result.get(), _row, column), nullptr); }
  std::string Text(int column) const override {
    const char* text = PQgetvalue(_result.get(), _row, column);
    if (PQftype(_result.get(), column) != kByteaType)
      return std::string(text, static_cast<std::size_t>(PQgetlength(_result.get(), _row, column)));
    std::size_t size = 0;
    unsigned char* bytes = PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &size);
    std::string out(reinterpret_cast<const char*>(bytes), size);
    PQfreemem(bytes);
    return out;
  }

 private:
  PostgresConnection& _connection;
  std::string _name;
  ResultHandle _result;
  int _row = -1;
};

class PostgresConnection final : public Connection {
 public:
  explicit PostgresConnection(PGconn* handle) : _handle(handle) {}
  ~PostgresConnection() override {
    _statements.clear();
    PQfinish(_handle);
  }

  Platform::Status Execute(const char* sql) override {
    ResultHandle result(PQexec(_handle, sql));
    return Keep(result.get());
  }
  int Changes() const override { return _changes; }
  Platform::Status PrepareFailure() const override { return _prepareFailure; }
  bool Usable() const override {
    return PQstatus(_handle) == CONNECTION_OK && PQtransactionStatus(_handle) == PQTRANS_IDLE;
  }

  PGconn* handle() const { return _handle; }
  // Notes the rows a finished statement changed, or why it failed.
  Platform::Status Keep(const PGresult* result) {
    if (!Succeeded(result)) return Failure(_handle, result);
    const char* changed = PQcmdTuples(const_cast<PGresult*>(result));
    _changes = changed[0] != '\0' ? std::atoi(changed) : 0;
    return Platform::Status::Ok();
  }

 protected:
  Statement* StatementFor(std::string_view sql) override {
    auto cached = _statements.find(std::string(sql));
    if (cached != _statements.end()) return cached->second.get();
    std::string name = "s" + std::to_string(_statements.size() + 1);
    ResultHandle prepared(PQprepare(_handle, name.c_str(), PostgresParameters(sql).c_str(), 0, nullptr));
    if (!Succeeded(prepared.get())) {
      _prepareFailure = Failure(_handle, prepared.get());
      return nullptr;
    }
    auto made = std::make_unique<PostgresStatement>(*this, std::move(name));
    Statement* kept = made.get();
    _statements.emplace(std::string(sql), std::move(made));
    return kept;
  }

 private:
  PGconn* _handle;
  std::unordered_map<std::string, std::unique_ptr<PostgresStatement>> _statements;
  Platform::Status _prepareFailure = Platform::Status::Ok();
  int _changes = 0;
};

// Parameters go as text, blobs as bytes; the server infers each one's type
// from where it stands in the statement.
Platform::Result<bool> PostgresStatement::Step(const std::vector<SqlValue>& parameters, bool start) {
  if (start) {
    std::vector<std::string> texts(parameters.size());
    std::vector<const char*> values(parameters.size(), nullptr);
    std::vector<int> lengths(parameters.size(), 0);
    std::vector<int> formats(parameters.size(), 0);
    for (std::size_t i = 0; i < parameters.size(); ++i) {
      const SqlValue& value = parameters[i];
      switch (value.kind) {
        case SqlValue::Kind::Null: continue;
        case SqlValue::Kind::Int: texts[i] = std::to_string(value.integer); break;
        case SqlValue::Kind::Double: {
          char buffer[64];
          auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value.real);
          texts[i].assign(buffer, error == std::errc() ? end : buffer);
          break;
        }
        case SqlValue::Kind::Text:
          // PostgreSQL's text holds no NUL; cutting the value there would
          // store something else than was asked.
          if (value.bytes.find('\0') != std::string::npos)
            return Platform::Status::Fail("database: a text parameter holds a NUL byte", 1);
          texts[i] = value.bytes;
          break;
        case SqlValue::Kind::Blob:
          texts[i] = value.bytes;
          formats[i] = 1;
          break;
      }
      values[i] = texts[i].c_str();
      lengths[i] = static_cast<int>(texts[i].size());
    }
    _result.reset(PQexecPrepared(_connection.handle(), _name.c_str(), static_cast<int>(parameters.size()),
                                 values.data(), lengths.data(), formats.data(), 0));
    if (auto kept = _connection.Keep(_result.get()); !kept) {
      _result.reset();
      return kept;
    }
    _row = -1;
  }
  if (!_result) return false;
  ++_row;
  return _row < PQntuples(_result.get());
}

// Notices ("relation already exists, skipping") are of no use in the log.
void DropNotice(void*, const char*) {}

}  // namespace

Platform::Result<std::unique_ptr<Database>> PostgresDatabase::Open(std::string url, std::size_t mostConnections) {
  std::unique_ptr<Database> database(new PostgresDatabase(std::move(url), mostConnections));
  if (auto first = database->Acquire(); !first) return first.status();
  return database;
}

Platform::Result<std::unique_ptr<Connection>> PostgresDatabase::OpenConnection() {
  // A server that does not answer fails the connection after a few seconds
  // (the health check waits on it) unless the address sets its own limit:
  // keywords later in the list override earlier ones, and the address's
  // come with "dbname".
  const char* keywords[] = {"connect_timeout", "dbname", nullptr};
  const char* values[] = {"5", _url.c_str(), nullptr};
  PGconn* handle = PQconnectdbParams(keywords, values, 1);
  auto connection = std::make_unique<PostgresConnection>(handle);
  if (handle == nullptr || PQstatus(handle) != CONNECTION_OK) {
    // The address may carry a password: the message names the failure only.
    std::string why = handle != nullptr ? PQerrorMessage(handle) : "out of memory";
    while (!why.empty() && why.back() == '\n') why.pop_back();
    return Platform::Status::Fail("cannot connect to PostgreSQL: " + why);
  }
  PQsetNoticeProcessor(handle, DropNotice, nullptr);
  return std::unique_ptr<Connection>(std::move(connection));
}

Platform::Status PostgresDatabase::LockSchema(Connection& connection) { return connection.Execute(kSchemaLock); }

std::string PostgresDatabase::SchemaSql(std::string_view sql) const { return PostgresSchema(sql); }

}  // namespace Server
