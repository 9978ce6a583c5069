// The database layer: migrations, bound parameters, transactions, and the
// balance book's refusal to go below zero.

#include <gtest/gtest.h>

#include "server/balances/balance_book.h"
#include "server/storage/database.h"
#include "server/storage/game_schema.h"
#include "server/storage/migrations.h"
#include "tests/support/temp_folder.h"

namespace Server {
namespace {

// Runs the database layer on real SQLite files in temporary folders. A test opens a file, migrates
// it to get its tables, then passes lambdas to Write and Read, which hand them a connection. What
// the lambda returns decides a write: a failure undoes all of it. The balance book works inside
// such lambdas, so its changes share the caller's transaction. These two steps serve as a small
// schema, and passing only the first plays the part of an older server.
constexpr Migration kTwoSteps[] = {
    {1, "CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT NOT NULL);"},
    {2, "ALTER TABLE notes ADD COLUMN stars INTEGER NOT NULL DEFAULT 0;"},
};

// The file name is fixed, so a second call on the same folder reopens the same database. A failed
// open is reported and gives null.
std::unique_ptr<Database> OpenIn(const TestSupport::TempFolder& folder) {
  auto database = Database::Open(folder / "test.sqlite3");
  EXPECT_TRUE(database) << database.error();
  return database ? std::move(database).value() : nullptr;
}

TEST(MigrationsTest, StepsRunOnceInOrderAndANewerFileIsRefused) {
  TestSupport::TempFolder folder;
  {
    auto database = OpenIn(folder);
    ASSERT_TRUE(Migrate(*database, std::span(kTwoSteps, 1)));
    EXPECT_EQ(*SchemaVersion(*database), 1);
  }
  {
    // A later server adds a step; the first is not run again.
    auto database = OpenIn(folder);
    ASSERT_TRUE(Migrate(*database, kTwoSteps));
    EXPECT_EQ(*SchemaVersion(*database), 2);
    // A repeat with nothing left to do must succeed. Running either step again would fail, as the
    // table and the column already exist.
    ASSERT_TRUE(Migrate(*database, kTwoSteps));
    EXPECT_EQ(*SchemaVersion(*database), 2);
  }
  auto database = OpenIn(folder);
  // The file is at version 2 while this list ends at 1, so it must be refused rather than used
  // with a schema the list does not know.
  const auto refused = Migrate(*database, std::span(kTwoSteps, 1));
  EXPECT_FALSE(refused);
  EXPECT_NE(refused.message().find("newer"), std::string::npos) << refused.message();
}

TEST(MigrationsTest, AFailingStepLeavesTheFileAtThePreviousVersion) {
  TestSupport::TempFolder folder;
  auto database = OpenIn(folder);
  // The first step is good; the second alters a table that does not exist.
  const Migration broken[] = {kTwoSteps[0], {2, "ALTER TABLE missing ADD COLUMN x INTEGER;"}};
  EXPECT_FALSE(Migrate(*database, broken));
  // Version 1 rather than 0: the first step stays committed when the second fails.
  EXPECT_EQ(*SchemaVersion(*database), 1);
  // Migration resumes at step 2. Had the first step been applied without its version being
  // recorded, CREATE TABLE would fail here.
  EXPECT_TRUE(Migrate(*database, kTwoSteps));
}

TEST(MigrationsTest, TheGameSchemaBuildsOnAFreshPrivateFile) {
  TestSupport::TempFolder folder;
  auto database = OpenIn(folder);
  ASSERT_TRUE(Migrate(*database, GameSchema()));
  // Holds only while the schema's versions count up from 1 without gaps, so that the last version
  // equals the number of steps.
  EXPECT_EQ(*SchemaVersion(*database), static_cast<int>(GameSchema().size()));
  namespace fs = std::filesystem;
  // The write-ahead log holds row data too, so it needs the same owner-only permissions. The
  // database must still be open here, because SQLite normally removes the log when the last
  // connection closes.
  for (const char* name : {"test.sqlite3", "test.sqlite3-wal"}) {
    EXPECT_EQ(fs::status(folder / name).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write)
        << name;
  }
}

TEST(DatabaseTest, TextIsBoundNeverSpliced) {
  TestSupport::TempFolder folder;
  auto database = OpenIn(folder);
  ASSERT_TRUE(Migrate(*database, kTwoSteps));
  // The length 10 is given because a string built from the bare literal would end at the NUL,
  // after three characters.
  const std::string hostile[] = {"'); DROP TABLE notes; --", "a'b\"c", std::string("nul\0inside", 10), "", "é🦊"};
  for (const std::string& text : hostile) {
    auto stored = database->Write([&](Connection& connection) {
      return connection.Prepare("INSERT INTO notes (text) VALUES (?)").Bind(text).Run();
    });
    ASSERT_TRUE(stored) << stored.message();
  }
  auto read = database->Read([](Connection& connection) -> Platform::Result<std::vector<std::string>> {
    auto query = connection.Prepare("SELECT text FROM notes ORDER BY id");
    std::vector<std::string> texts;
    // Stops at the last row and on an error alike; an error would leave the list short and fail
    // the comparison below.
    for (auto row = query.Next(); row && *row; row = query.Next()) texts.push_back(query.Text(0));
    return texts;
  });
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, std::vector<std::string>(std::begin(hostile), std::end(hostile)));
}

TEST(DatabaseTest, AFailedWriteRollsBackEverythingItDid) {
  TestSupport::TempFolder folder;
  auto database = OpenIn(folder);
  ASSERT_TRUE(Migrate(*database, kTwoSteps));
  auto failed = database->Write([](Connection& connection) -> Platform::Result<int> {
    // The insert itself succeeds, so there is something to undo when the lambda then returns a
    // failure.
    if (auto ran = connection.Prepare("INSERT INTO notes (text) VALUES ('kept?')").Run(); !ran) return ran;
    return Platform::Status::Fail("changed my mind");
  });
  EXPECT_FALSE(failed);
  auto count = database->Read([](Connection& connection) -> Platform::Result<std::int64_t> {
    auto query = connection.Prepare("SELECT COUNT(*) FROM notes");
    // The query has to be stepped onto its row before the column can be read; COUNT(*) gives one
    // row even for an empty table.
    auto row = query.Next();
    if (!row) return row.status();
    return query.Int(0);
  });
  EXPECT_EQ(*count, 0);
  // A statement that does not prepare fails when run, and says why.
  auto broken = database->Write([](Connection& connection) { return connection.Prepare("SELEC nonsense").Run(); });
  EXPECT_FALSE(broken);
  EXPECT_NE(broken.message().find("syntax"), std::string::npos) << broken.message();
}

TEST(BalanceBookTest, ChangesApplyWholeOrNotAtAll) {
  TestSupport::TempFolder folder;
  auto database = OpenIn(folder);
  ASSERT_TRUE(Migrate(*database, GameSchema()));
  ASSERT_TRUE(database->Write([](Connection& connection) {
    return connection
        .Prepare(
            "INSERT INTO accounts (uid, device_id, name, avatar, frame_id, created_ms, last_login_ms) "
            "VALUES (7, 'd', 'n', '1', 1, 0, 0)")
        .Run();
  }));
  // Each call is a transaction of its own on account 7, so the outcomes below build on one another
  // and their order matters.
  auto apply = [&](std::vector<UnitAmount> deltas) {
    return database->Write([&](Connection& connection) { return BalanceBook::Apply(connection, 7, deltas); });
  };
  auto balances = [&] {
    return *database->Read([](Connection& connection) { return BalanceBook::Read(connection, 7); });
  };
  using Outcome = BalanceBook::ApplyOutcome;
  EXPECT_EQ(*apply({{"credits", 500}, {"diamond", 3}}), Outcome::Applied);
  // Deltas for one unit add up: 500 - 200 - 300 leaves exactly 0, which is allowed.
  EXPECT_EQ(*apply({{"credits", -200}, {"credits", -300}}), Outcome::Applied);
  // Credits stand at 0, so the -1 is refused and the 10 diamonds listed before it must not stay
  // either. The refusal arrives as a value, not as a failed write.
  EXPECT_EQ(*apply({{"diamond", 10}, {"credits", -1}}), Outcome::WouldGoNegative);
  // 3 + 2147483647 does not fit in a signed 32-bit number.
  EXPECT_EQ(*apply({{"diamond", 2147483647}}), Outcome::WouldOverflow);
  EXPECT_EQ(*apply({{"ball", 4}}), Outcome::Applied);
  // The order counts in this comparison. Units that never received anything, such as experience,
  // are listed with 0, and the diamonds are still 3 after both refusals.
  const std::vector<UnitAmount> expected = {
      {"credits", 0}, {"bonus_credits", 0}, {"diamond", 3}, {"experience", 0}, {"ball", 4}};
  EXPECT_EQ(balances(), expected);
  // Even a write that skips the book cannot store a negative amount.
  EXPECT_FALSE(database->Write([](Connection& connection) {
    // The table itself has to reject this, since the statement never passes through
    // BalanceBook::Apply.
    return connection.Prepare("UPDATE balances SET amount = -1 WHERE uid = 7").Run();
  }));
}

}  // namespace
}  // namespace Server
