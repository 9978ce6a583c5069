// fennic-server as a process: what it has answered survives a restart and a
// SIGKILL, because every answer comes after its transaction has committed.

#include <gtest/gtest.h>

#include "protocol/messages/account_records.h"
#include "tests/server/game_server_harness.h"
#include "tests/support/server_process.h"

namespace Server::Testing {
namespace {

using GameMessage::TextOf;

// Starts the server as a real process on a temporary folder, writes through a client, ends the
// process by a clean stop or a kill, then starts a second one on the same folder and asks for the
// same facts again. Between the two runs the server's state can pass only through that folder. The
// test itself carries over the client's common parameters, copied into signedIn, along with the
// record and balance it expects.
class GameServerProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The key, the IV and the path are spliced into the JSON unescaped, so none of them may hold a
    // quote or a backslash.
    root.Write("settings.json", std::string(R"({"PublicKey": ")") + kKey + R"(", "Iv": ")" + kIv +
                                    R"(", "PasswordHashIterations": 1000, "GamesFile": ")" +
                                    SourceFile("content/server/games.json").string() + R"("})");
  }

  std::unique_ptr<TestSupport::ServerProcess> Start() {
    auto server = std::make_unique<TestSupport::ServerProcess>(
        std::vector<std::string>{"--data-dir", (root / "data").string(), "--content-dir", (root / "content").string(),
                                 "--settings", (root / "settings.json").string()});
    // EXPECT, because ASSERT cannot be used in a function that returns a value; a failed start is
    // reported with the line the process printed, and the test runs on.
    EXPECT_GT(server->port(), 0) << server->line();
    return server;
  }

  // As a fixture member it outlives the servers, which are locals of the test bodies, so both runs
  // find the same data folder.
  TestSupport::TempFolder root;
};

TEST_F(GameServerProcessTest, ARestartKeepsAccountsTokensBalancesAndRecords) {
  auto server = Start();
  GameMessage::MSGCommonParam signedIn;
  GameMessage::MSGCmnGameDataBody record;
  record.data = R"({"noviceGuide":false})";
  std::int32_t diamonds = 0;
  {
    // Closed before the stop, which otherwise waits out its idle connection.
    ClientRoad road(server->port());
    GameClient client(road, /*encrypted=*/true);
    ASSERT_EQ(client.Register("keep@example.com", "secret1").code(), 0);
    ASSERT_EQ(client.Report("GiftAd", "order-1", 10).code(), 0);
    ASSERT_EQ(client.Send("/game/setudata", record).code(), 0);
    diamonds = client.Balance("diamond");
    signedIn = client.common;
  }
  EXPECT_EQ(server->Stop(), 0);

  // The new process starts before the assignment releases the old object, so the old one must
  // already have ended.
  server = Start();
  ClientRoad road(server->port());
  GameClient again(road, /*encrypted=*/true);
  again.common = signedIn;
  EXPECT_EQ(again.Balance("diamond"), diamonds);
  EXPECT_EQ(again.Send("/game/getudata").Read<GameMessage::Text>(), record.data);
  // The order is still known: a resend pays nothing more.
  EXPECT_EQ(again.Report("GiftAd", "order-1", 10).code(), 0);
  EXPECT_EQ(again.Balance("diamond"), diamonds);
  // Carries no token over, so this login shows that the email and password themselves were kept.
  GameClient fresh(road);
  ASSERT_EQ(fresh.LoginEmail("keep@example.com", "secret1").code(), 0);
  EXPECT_EQ(fresh.common.uid, signedIn.uid);
}

TEST_F(GameServerProcessTest, AKilledServerLosesNoAnsweredWrite) {
  auto server = Start();
  GameMessage::MSGCommonParam signedIn;
  GameMessage::MSGCmnGameDataBody record;
  std::int32_t diamonds = 0;
  {
    ClientRoad road(server->port());
    GameClient client(road);
    ASSERT_EQ(client.LoginDevice().code(), 0);
    // Each save replaces the one before, so after the restart only the last, {"saves":49}, may
    // come back.
    for (int i = 0; i < 50; ++i) {
      record.data = "{\"saves\":" + std::to_string(i) + "}";
      ASSERT_EQ(client.Send("/game/setudata", record).code(), 0);
    }
    ASSERT_EQ(client.Report("GiftAd", "last-order", 10).code(), 0);
    diamonds = client.Balance("diamond");
    signedIn = client.common;
    // Killed with the client still connected, right after its last answer.
    server->Kill();
  }

  server = Start();
  ClientRoad road(server->port());
  GameClient again(road);
  again.common = signedIn;
  EXPECT_EQ(again.Send("/game/getudata").Read<GameMessage::Text>(), record.data);
  EXPECT_EQ(again.Balance("diamond"), diamonds);
  // The day's payment was kept too: a new order id is refused with 4003, where a resend of
  // last-order would be answered 0.
  EXPECT_EQ(again.Report("GiftAd", "another-order", 10).code(), 4003);
}

TEST_F(GameServerProcessTest, ASecondServerOnATakenAddressRefusesToStart) {
  auto first = Start();
  const std::string errors = (root / "second.err").string();
  TestSupport::ServerProcess second({"--port", std::to_string(first->port()), "--data-dir", (root / "other").string(),
                                     "--settings", (root / "settings.json").string()},
                                    errors);
  EXPECT_EQ(second.port(), 0) << second.line();
  EXPECT_EQ(second.Stop(), 1);
  EXPECT_NE(TestSupport::ReadFile(errors).find("address in use"), std::string::npos) << TestSupport::ReadFile(errors);
  // The first one still answers.
  ClientRoad road(first->port());
  GameClient client(road);
  EXPECT_EQ(client.LoginDevice().code(), 0);
}

}  // namespace
}  // namespace Server::Testing
