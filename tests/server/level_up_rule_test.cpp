// The level-up claim: diamonds for the levels the server's own experience
// gives, paid once per level, whatever the client states.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/messages/response_envelopes.h"
#include "server/balances/balance_book.h"
#include "tests/protocol/levels/level_golden.h"
#include "tests/server/game_server_harness.h"

namespace Server::Testing {
namespace {

using GameMessage::TextOf;

void GiveExperience(RunningGameServer& server, std::int64_t uid, std::int64_t experience) {
  auto given = server.game->context().database.Write([&](Connection& connection) -> Platform::Result<bool> {
    const UnitAmount amount{"experience", experience};
    auto applied = BalanceBook::Apply(connection, uid, std::span(&amount, 1));
    if (!applied) return applied.status();
    return *applied == BalanceBook::ApplyOutcome::Applied;
  });
  ASSERT_TRUE(given && *given);
}

std::int32_t LevelOfGolden(std::int64_t experience) {
  for (const auto& golden : GameMessage::Golden::kRound2Levels) {
    if (golden.experience == experience) return golden.level;
  }
  ADD_FAILURE() << "no golden level for " << experience;
  return 0;
}

TEST(LevelUpRuleTest, PaysTwentyPerLevelReachedOnceAndIgnoresTheStatedAmount) {
  struct Case {
    std::int64_t experience;  // the account's total before the claim
    std::int32_t stated;      // diamonds the client says it is owed
  };
  // 0, 1 and 2 levels due (from level 1), and a far larger claim than due.
  for (const Case& c : {Case{0, 20}, Case{29, 20}, Case{30, 20}, Case{130, 40}, Case{130, 999}, Case{1330, 0}}) {
    RunningGameServer server;
    GameClient client(server.road());
    ASSERT_EQ(client.LoginDevice().code(), 0);
    GiveExperience(server, client.common.uid, c.experience);
    const std::int32_t before = client.Balance("diamond");
    const std::int32_t due = 20 * (LevelOfGolden(c.experience) - 1);

    Answer claim = client.Report("LevelUp", "", c.stated);
    ASSERT_EQ(claim.code(), 0) << c.experience << ": " << claim.message();
    EXPECT_EQ(client.Balance("diamond"), before + due) << c.experience;
    // Nothing more is due: a second claim succeeds with the same assets.
    EXPECT_EQ(client.Report("LevelUp", "", c.stated).code(), 0);
    EXPECT_EQ(client.Balance("diamond"), before + due) << c.experience;
  }
}

TEST(LevelUpRuleTest, AClaimLostToAQuitIsPaidByTheNextAndTheSettingSetsTheAmount) {
  GameSettings settings = TestSettings();
  settings.rewards.levelUpDiamonds = 7;
  RunningGameServer server(settings);
  GameClient client(server.road());
  ASSERT_EQ(client.LoginDevice().code(), 0);
  const std::int32_t before = client.Balance("diamond");
  GiveExperience(server, client.common.uid, 30);   // level 2, never claimed
  GiveExperience(server, client.common.uid, 100);  // level 3
  ASSERT_EQ(client.Report("LevelUp", "order-a", 7).code(), 0);
  EXPECT_EQ(client.Balance("diamond"), before + 14);
  // The same order again replays its answer and pays nothing.
  ASSERT_EQ(client.Report("LevelUp", "order-a", 7).code(), 0);
  EXPECT_EQ(client.Balance("diamond"), before + 14);
  GiveExperience(server, client.common.uid, 200);  // level 5
  ASSERT_EQ(client.Report("LevelUp", "order-b", 7).code(), 0);
  EXPECT_EQ(client.Balance("diamond"), before + 28);
}

TEST(LevelUpRuleTest, AmountsOfOtherUnitsAreRefused) {
  RunningGameServer server;
  GameClient client(server.road());
  ASSERT_EQ(client.LoginDevice().code(), 0);
  GiveExperience(server, client.common.uid, 30);
  const std::int32_t before = client.Balance("diamond");
  for (const char* unit : {"credits", "bonus_credits", "experience", "box"}) {
    auto body = GameClient::ReportBody("LevelUp", "", 20);
    body.rewards.push_back({std::string(unit), 5});
    EXPECT_EQ(client.Send("/balance/report", body).code(), 4000) << unit;
  }
  EXPECT_EQ(client.Balance("diamond"), before);
  // Zeros of other units are what the client sends with every claim.
  auto zeros = GameClient::ReportBody("LevelUp", "", 20);
  for (const char* unit : {"credits", "bonus_credits", "experience"}) zeros.rewards.push_back({std::string(unit), 0});
  EXPECT_EQ(client.Send("/balance/report", zeros).code(), 0);
  EXPECT_EQ(client.Balance("diamond"), before + 20);
}

TEST(LevelUpRuleTest, EightParallelClaimsPayOnce) {
  RunningGameServer server;
  GameClient client(server.road());
  ASSERT_EQ(client.LoginDevice().code(), 0);
  GiveExperience(server, client.common.uid, 130);
  const std::int32_t before = client.Balance("diamond");
  std::vector<std::pair<std::string, std::string>> requests;
  for (int c = 0; c < 8; ++c) {
    requests.emplace_back("/balance/report",
                          client.BodyText(GameClient::ReportBody("LevelUp", "claim-" + std::to_string(c), 40)));
  }
  for (const Answer& answer : server.road().PostAll(requests, /*encrypted=*/false)) EXPECT_EQ(answer.code(), 0);
  EXPECT_EQ(client.Balance("diamond"), before + 40);
}

TEST(LevelUpRuleTest, AccountsFromBeforeTheRuleStartAtTheLevelTheyHold) {
  TestSupport::TempFolder data;
  std::int64_t uid = 0;
  std::int32_t before = 0;
  GameMessage::Text device;
  {
    RunningGameServer server(TestSettings(), data.path());
    GameClient client(server.road());
    device = client.common.deviceId;
    ASSERT_EQ(client.LoginDevice().code(), 0);
    uid = client.common.uid;
    GiveExperience(server, uid, 330);  // level 5
    before = client.Balance("diamond");
    // As the schema step leaves an account that was there before it.
    auto reset = server.game->context().database.Write([&](Connection& connection) -> Platform::Result<bool> {
      auto ran = connection.Prepare("INSERT OR REPLACE INTO level_rewards (uid, paid_level) VALUES (?, NULL)")
                     .Bind(uid)
                     .Run();
      if (!ran) return ran;
      return true;
    });
    ASSERT_TRUE(reset);
  }
  RunningGameServer server(TestSettings(), data.path());
  GameClient client(server.road());
  client.common.deviceId = device;
  ASSERT_EQ(client.LoginDevice().code(), 0);
  ASSERT_EQ(client.common.uid, uid);
  ASSERT_EQ(client.Report("LevelUp", "", 80).code(), 0);
  EXPECT_EQ(client.Balance("diamond"), before);
  GiveExperience(server, uid, 200);  // level 6
  ASSERT_EQ(client.Report("LevelUp", "", 20).code(), 0);
  EXPECT_EQ(client.Balance("diamond"), before + 20);
}

}  // namespace
}  // namespace Server::Testing
