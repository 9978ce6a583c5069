/*
 * Holds what both storage back ends share: binding and stepping queries, choosing the back end,
 * and the connection pool. A connection goes from Acquire into a Lease, whose destructor gives it
 * back and wakes a waiter. One mutex guards the idle list and the open count, which also includes
 * connections still being opened.
 */
#include "server/storage/database.h"

#include <sys/statvfs.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "server/storage/database_settings.h"
#include "server/storage/postgres_database.h"
#include "server/storage/sqlite_database.h"

namespace Server {

namespace {

// A request that finds every connection leased waits this long for one
// before it answers a server error.
constexpr auto kLeaseWait = std::chrono::seconds(10);

}  // namespace

// ---- Query ------------------------------------------------------------------

Query::~Query() {
  // The statement belongs to the connection's cache and outlives this query, so rows left unread
  // are dropped here. A query that was never stepped leaves it alone.
  if (_statement != nullptr && _started) _statement->Reset();
}

Query& Query::Bind(std::int64_t value) {
  _parameters.push_back({SqlValue::Kind::Int, value, 0, {}});
  return *this;
}

Query& Query::Bind(double value) {
  _parameters.push_back({SqlValue::Kind::Double, 0, value, {}});
  return *this;
}

Query& Query::Bind(std::string_view text) {
  // The text is copied, so the caller's buffer may go away before the first Next().
  _parameters.push_back({SqlValue::Kind::Text, 0, 0, std::string(text)});
  return *this;
}

Query& Query::BindBlob(std::string_view bytes) {
  _parameters.push_back({SqlValue::Kind::Blob, 0, 0, std::string(bytes)});
  return *this;
}

Query& Query::BindNull() {
  _parameters.push_back({});
  return *this;
}

Platform::Result<bool> Query::Next() {
  // Prepare() has no way to report a failure, so a statement that did not prepare shows up here,
  // at the first step.
  if (_statement == nullptr) return _connection.PrepareFailure();
  // Only the first call starts the statement with the parameters; every Bind therefore belongs
  // before it.
  const bool start = !_started;
  _started = true;
  return _statement->Step(_parameters, start);
}

Platform::Status Query::Run() {
  auto row = Next();
  if (!row) return row.status();
  return Platform::Status::Ok();
}

// ---- disk space -------------------------------------------------------------

bool FolderIsFull(const std::filesystem::path& path) {
  struct statvfs info {};
  const std::filesystem::path folder = std::filesystem::is_directory(path) ? path : path.parent_path();
  // When the file system cannot be asked, the answer is "not full". f_bavail leaves out blocks
  // reserved for privileged users, so it can reach 0 while some are still free.
  if (::statvfs(folder.c_str(), &info) != 0) return false;
  return info.f_bavail == 0;
}

bool IsDiskFull(const Platform::Status& status) { return !status.ok() && status.code() == kDiskFullCode; }

// ---- Database ---------------------------------------------------------------

Platform::Result<std::unique_ptr<Database>> Database::Open(const std::filesystem::path& file,
                                                           std::size_t mostConnections) {
  return SqliteDatabase::Open(file, mostConnections);
}

Platform::Result<std::unique_ptr<Database>> Database::Open(const DatabaseSettings& settings,
                                                           const std::filesystem::path& file) {
  const auto most = static_cast<std::size_t>(settings.poolSize);
  if (settings.url.empty()) return SqliteDatabase::Open(file, most);
  return PostgresDatabase::Open(settings.url, most);
}

Database::~Database() = default;

Platform::Result<Database::Lease> Database::Acquire() {
  {
    std::unique_lock lock(_mutex);
    // Passes when a connection is idle or the pool may still grow. An idle one is preferred below,
    // the latest returned first.
    const bool free = _returned.wait_for(lock, kLeaseWait, [this] { return !_idle.empty() || _open < _mostConnections; });
    if (!free) return Platform::Status::Fail("database: every connection is busy");
    if (!_idle.empty()) {
      auto connection = std::move(_idle.back());
      _idle.pop_back();
      return Lease(*this, std::move(connection));
    }
    // The slot is claimed under the lock, but the connection is opened outside it, so a slow open
    // does not block other threads. With a limit of 32 and 31 open, the first of two callers takes
    // the count to 32 and the second waits.
    ++_open;
  }
  auto opened = OpenConnection();
  if (!opened) {
    std::lock_guard lock(_mutex);
    // Gives the claimed slot back and wakes a waiter, which may now try to open a connection
    // itself. Without this each failed open would shrink the pool for good.
    --_open;
    _returned.notify_one();
    return opened.status();
  }
  return Lease(*this, std::move(opened).value());
}

void Database::Return(std::unique_ptr<Connection> connection) {
  {
    std::lock_guard lock(_mutex);
    if (connection->Usable()) {
      _idle.push_back(std::move(connection));
    } else {
      // A lost connection is not kept: it is destroyed with the parameter, and the lower count
      // lets a waiter open a new one.
      --_open;
    }
  }
  _returned.notify_one();
}

void Database::BackOff(int run) {
  thread_local std::minstd_rand random(std::random_device{}());
  // Doubling from 1 ms up to 64 ms: eight writers racing for one match
  // give up within the runs allowed when the pause stays short.
  const int most = 1 << std::min(run, 6);
  // After run 3 the pause is drawn from 0 to 8 ms, from run 6 on from 0 to 64 ms.
  std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, most)(random)));
}

Platform::Status Database::Ping() {
  return Read([](Connection& connection) -> Platform::Status {
    auto query = connection.Prepare("SELECT 1");
    auto row = query.Next();
    if (!row) return row.status();
    return *row && query.Int(0) == 1 ? Platform::Status::Ok() : Platform::Status::Fail("database: no answer");
  });
}

Database::Lease::~Lease() {
  // A lease that was moved from holds no connection, so only its last holder returns it. The
  // database must outlive its leases.
  if (_connection) _owner.Return(std::move(_connection));
}

}  // namespace Server
