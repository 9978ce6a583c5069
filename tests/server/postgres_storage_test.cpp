// The PostgreSQL back end against a throw-away cluster: the game schema's
// migrations (once, from several processes at a time), values through bound
// parameters, and balances changed from two connection pools at once (as two
// server processes would) without a lost update or a negative balance.

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "server/balances/balance_book.h"
#include "server/storage/database.h"
#include "server/storage/database_settings.h"
#include "server/storage/game_schema.h"
#include "server/storage/migrations.h"
#include "tests/support/postgres_cluster.h"

namespace Server {
namespace {

// Runs the storage layer against a real PostgreSQL cluster that the whole suite shares, while each
// test works in a database of its own. SetUp creates that database, and Open then makes a separate
// pool on it, so calling Open twice stands in for two server processes. The tests migrate first
// where they need tables, then go through Write and Read, whose callbacks are handed a connection.
// Without a usable cluster each test is skipped, not failed.
class PostgresStorageTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { cluster = new TestSupport::PostgresCluster(); }
  static void TearDownTestSuite() {
    delete cluster;
    cluster = nullptr;
  }
  void SetUp() override {
    if (!cluster->Available()) GTEST_SKIP() << "no PostgreSQL: " << cluster->WhyNot();
    // The counter is static because gtest builds a new fixture object for each test. It gives
    // test1, test2 and so on, so no test meets the tables of another.
    static int made = 0;
    _name = "test" + std::to_string(++made);
    ASSERT_TRUE(cluster->CreateDatabase(_name));
  }

  // A failed open is recorded as a test failure and returned as null, so the error text is in the
  // log before the caller goes on.
  std::unique_ptr<Database> Open(std::size_t poolSize = 8) const {
    DatabaseSettings settings;
    settings.url = cluster->Url(_name);
    settings.poolSize = static_cast<std::int64_t>(poolSize);
    auto database = Database::Open(settings, "unused.sqlite3");
    EXPECT_TRUE(database) << database.error();
    return database ? std::move(database).value() : nullptr;
  }

  // Made before the suite's first test and deleted after its last. It has to be static, since
  // fixture objects come and go with each test.
  static TestSupport::PostgresCluster* cluster;
  std::string _name;
};

TestSupport::PostgresCluster* PostgresStorageTest::cluster = nullptr;

TEST_F(PostgresStorageTest, TheGameSchemaMigratesOnceFromServersStartedTogether) {
  std::vector<std::unique_ptr<Database>> servers;
  // Four pools on one empty database, so the threads below all find the schema missing and compete
  // to create it.
  for (int i = 0; i < 4; ++i) servers.push_back(Open(2));
  std::vector<std::thread> starts;
  std::atomic<int> failures{0};
  for (auto& server : servers) {
    // The lambda holds a reference to the vector's element, so servers must not grow or shrink
    // before the threads are joined.
    starts.emplace_back([&failures, &server] {
      if (!Migrate(*server, GameSchema())) ++failures;
    });
  }
  for (auto& start : starts) start.join();
  EXPECT_EQ(failures.load(), 0);
  // The version has to equal the number of migrations, so the game schema must be numbered from 1
  // without gaps for this to hold.
  EXPECT_EQ(*SchemaVersion(*servers.front()), static_cast<int>(GameSchema().size()));
  // A restart finds nothing to do; a schema newer than the server is refused.
  EXPECT_TRUE(Migrate(*servers.back(), GameSchema()));
  // Handing over only the first two migrations plays an older server. The check means something as
  // long as the game schema has more than two.
  EXPECT_FALSE(Migrate(*servers.back(), GameSchema().first(2)));
}

TEST_F(PostgresStorageTest, ValuesGoThroughBoundParametersUnchanged) {
  auto database = Open();
  // BLOB and the question mark placeholders below are not PostgreSQL's own spelling, and the
  // inserts leave out the id. The test therefore also needs the back end to turn this common SQL
  // into something PostgreSQL accepts.
  constexpr Migration kNotes[] = {
      {1, "CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT, bytes BLOB, real REAL, big INTEGER);"}};
  ASSERT_TRUE(Migrate(*database, kNotes));
  // Texts that would do harm or be misread if they were pasted into the statement: a closing quote
  // with a second command, both placeholder styles, an empty text, and a character of four UTF-8
  // bytes.
  const std::string hostile[] = {"'); DROP TABLE notes; --", "a'b\"c ? $1", "", "é🦊"};
  const std::string blob("\0\x01\xff'x", 5);
  constexpr std::int64_t kBig = 1709632800000;
  for (const std::string& text : hostile) {
    auto stored = database->Write([&](Connection& connection) -> Platform::Result<std::int64_t> {
      auto insert = connection.Prepare("INSERT INTO notes (text, bytes, real, big) VALUES (?, ?, ?, ?) RETURNING id");
      // Next runs the insert and steps to the row that RETURNING gives back. A failure there is
      // returned from the callback, which makes the whole write fail.
      auto row = insert.Bind(text).BindBlob(blob).Bind(0.1).Bind(kBig).Next();
      if (!row) return row.status();
      return insert.Int(0);
    });
    ASSERT_TRUE(stored) << stored.error();
  }
  struct Note {
    std::string text, bytes;
    double real;
    std::int64_t big;
  };
  auto read = database->Read([](Connection& connection) -> Platform::Result<std::vector<Note>> {
    // The ids rise in the order of the inserts, so sorting by them lines each row up with its
    // entry in hostile.
    auto query = connection.Prepare("SELECT text, bytes, real, big FROM notes ORDER BY id");
    std::vector<Note> notes;
    for (auto row = query.Next(); row && *row; row = query.Next())
      notes.push_back({query.Text(0), query.Text(1), query.Double(2), query.Int(3)});
    return notes;
  });
  ASSERT_TRUE(read) << read.error();
  // The reading loop stops on a failed step just as it does after the last row. This count is what
  // tells a short read from a full one.
  ASSERT_EQ(read->size(), std::size(hostile));
  for (std::size_t i = 0; i < read->size(); ++i) {
    EXPECT_EQ((*read)[i].text, hostile[i]);
    EXPECT_EQ((*read)[i].bytes, blob);
    // Exact equality needs an eight-byte column: 0.1 kept in four bytes would come back as about
    // 0.1000000015.
    EXPECT_EQ((*read)[i].real, 0.1);
    // The value is far above 2147483647, so a column or a binding of 32 bits would fail here.
    EXPECT_EQ((*read)[i].big, kBig);
  }
  // Text PostgreSQL cannot hold is refused, never cut short.
  auto nul = database->Write([](Connection& connection) {
    // The length 10 keeps the zero byte in the string; without it the bound text would be just
    // "nul".
    return connection.Prepare("INSERT INTO notes (text) VALUES (?)").Bind(std::string("nul\0inside", 10)).Run();
  });
  EXPECT_FALSE(nul);
  // A failed statement fails its write, which rolls back; the connection
  // goes on to serve the next one.
  auto broken = database->Write([](Connection& connection) { return connection.Prepare("SELEC nonsense").Run(); });
  EXPECT_FALSE(broken);
  EXPECT_NE(broken.message().find("syntax"), std::string::npos) << broken.message();
  EXPECT_TRUE(database->Ping());
}

TEST_F(PostgresStorageTest, BalancesChangedFromTwoPoolsLoseNoUpdateAndNeverGoNegative) {
  auto first = Open(6);
  auto second = Open(6);
  ASSERT_TRUE(Migrate(*first, GameSchema()));
  // The account and its first 100 diamonds go in by one write, so the threads never see an account
  // without its balance.
  ASSERT_TRUE(first->Write([](Connection& connection) -> Platform::Status {
    auto made = connection
                    .Prepare("INSERT INTO accounts (uid, device_id, name, avatar, frame_id, created_ms, last_login_ms) "
                             "VALUES (7, 'd', 'n', '1', 1, 0, 0)")
                    .Run();
    if (!made) return made;
    const UnitAmount start{"diamond", 100};
    auto applied = BalanceBook::Apply(connection, 7, {&start, 1});
    return applied ? Platform::Status::Ok() : applied.status();
  }));
  // 12 threads spend one diamond 15 times each: 180 tries at 100 diamonds.
  std::atomic<int> spent{0}, refused{0}, failed{0};
  std::vector<std::thread> spenders;
  // Even threads take the first pool and odd ones the second, six on each, which matches the six
  // connections each pool may hold.
  for (int t = 0; t < 12; ++t) {
    Database& database = t % 2 == 0 ? *first : *second;
    spenders.emplace_back([&] {
      for (int i = 0; i < 15; ++i) {
        const UnitAmount spend{"diamond", -1};
        auto outcome = database.Write(
            [&](Connection& connection) { return BalanceBook::Apply(connection, 7, {&spend, 1}); });
        // A failed write is counted apart from a refused spend. Running out of diamonds is an
        // ordinary outcome, while an error under contention would be a defect.
        if (!outcome) {
          ++failed;
        } else if (*outcome == BalanceBook::ApplyOutcome::Applied) {
          ++spent;
        } else {
          ++refused;
        }
      }
    });
  }
  for (auto& spender : spenders) spender.join();
  EXPECT_EQ(failed.load(), 0);
  // If two spends read the same balance and both wrote it back, one diamond would pay twice and
  // more than 100 spends would succeed. With 100 applied, the other 80 of the 180 tries must be
  // refused.
  EXPECT_EQ(spent.load(), 100);
  EXPECT_EQ(refused.load(), 80);
  auto balances = second->Read([](Connection& connection) { return BalanceBook::Read(connection, 7); });
  ASSERT_TRUE(balances);
  for (const UnitAmount& amount : *balances) {
    if (amount.unit == "diamond") {
      EXPECT_EQ(amount.number, 0);
    }
  }
}

TEST_F(PostgresStorageTest, AConnectionTheServerDroppedLeavesThePool) {
  auto database = Open(2);
  ASSERT_TRUE(database->Ping());
  // What a database restart does to every connection the pool holds.
  auto other = Open(1);
  // The query runs from a second pool and leaves out its own backend, so it can finish and report
  // success. Filtering on the current database spares the connections of other databases in the
  // cluster.
  ASSERT_TRUE(other->Write([](Connection& connection) {
    return connection.Execute(
        "SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
        "WHERE datname = current_database() AND pid <> pg_backend_pid()");
  }));
  // The request on the dead connection fails; the pool opens a new one for
  // the next.
  (void)database->Ping();
  EXPECT_TRUE(database->Ping());
  EXPECT_TRUE(database->Ping());
}

TEST_F(PostgresStorageTest, AnUnreachableServerIsAClearFailure) {
  DatabaseSettings settings;
  // Nothing is expected to listen on port 1 of the loopback address, and the timeout keeps the
  // wait short if no refusal comes back.
  settings.url = "postgresql://fennic@127.0.0.1:1/none?connect_timeout=2";
  auto database = Database::Open(settings, "unused.sqlite3");
  ASSERT_FALSE(database);
  EXPECT_NE(database.error().find("cannot connect to PostgreSQL"), std::string::npos) << database.error();
}

}  // namespace
}  // namespace Server
