// Bots take the free seats once the wait is over: the real table runner
// plays the match's seed, and a runner that hangs, crashes or says nothing
// useful scores its seat 0 without holding the match up.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "tests/server/matches/match_fixture.h"

namespace Server::Testing {
namespace {

using GameMessage::TextOf;

GameSettings WithTable(const std::string& table) {
  GameSettings settings = MatchSettingsForTests();
  settings.bots.tablePath = table;
  settings.bots.timeoutSeconds = 1;
  return settings;
}

// Waits until the bots have scored every seat of the player's match.
MSGGameResultData WhenCompleted(Player& player, const MSGSolitaireData& match) {
  MSGGameResultData result;
  EXPECT_TRUE(PollUntil([&] {
    result = player.Fetch(match);
    return Completed(result);
  })) << "the bots never finished";
  return result;
}

TEST(MatchBotsTest, TheTableRunnerPlaysTheFreeSeatsOfTheSeed) {
  GameSettings settings = MatchSettingsForTests();
  RunningGameServer server(settings);
  Player player(server.road(), "bots-real");
  const Answer entered = player.Enter(kAdvertEntry, NoteOf(Units({{"ads", 1}})));
  ASSERT_EQ(entered.code(), 0) << entered.message();
  const auto match = entered.Read<MSGSolitaireData>();
  ASSERT_EQ(player.Submit(match, 1).code(), 0);
  server.clock.Advance(5'000);
  const auto result = WhenCompleted(player, match);
  ASSERT_EQ(result.rankList.size(), 3u);
  int bots = 0;
  for (const auto& row : result.rankList) {
    if (row.uid != player.uid()) {
      ++bots;
      // A bot's game of a seeded deal scores something for its time left.
      EXPECT_GT(row.score, 1) << TextOf(row.name);
      EXPECT_FALSE(TextOf(row.name).empty());
    }
  }
  EXPECT_EQ(bots, 2);
  EXPECT_EQ(result.rankList.back().uid, player.uid());
}

class StandInBotTest : public ::testing::TestWithParam<std::pair<const char*, const char*>> {
 protected:
  std::string WriteScript(const std::string& body) {
    const auto file = folder.path() / "bot.sh";
    std::ofstream(file) << "#!/bin/sh\n" << body << "\n";
    ::chmod(file.c_str(), 0700);
    return file.string();
  }
  TestSupport::TempFolder folder;
};

TEST_P(StandInBotTest, AFailingRunnerScoresItsSeatZero) {
  RunningGameServer server(WithTable(WriteScript(GetParam().second)));
  Player player(server.road(), std::string("bots-") + GetParam().first);
  const auto match = player.EnterPaid();
  ASSERT_EQ(player.Submit(match, 10).code(), 0);
  server.clock.Advance(5'000);
  const auto result = WhenCompleted(player, match);
  ASSERT_EQ(result.rankList.size(), 2u);
  EXPECT_EQ(result.rankList[0].uid, player.uid());
  EXPECT_EQ(result.rankList[1].score, 0);
  EXPECT_EQ(player.client.Balance("bonus_credits"), 900 + 180);
}

INSTANTIATE_TEST_SUITE_P(
    Runners, StandInBotTest,
    ::testing::Values(std::make_pair("hangs", "exec sleep 30"), std::make_pair("crashes", "kill -SEGV $$"),
                      std::make_pair("fails", "echo '{\"total\": 5000}'; exit 3"),
                      std::make_pair("says-no-total", "echo '{\"total\": null}'"),
                      std::make_pair("says-garbage", "echo 'not a report'"),
                      std::make_pair("lies", "echo '{\"total\": 999999999}'")),
    [](const auto& param) {
      std::string name = param.param.first;
      for (char& c : name) {
        if (c == '-') c = '_';
      }
      return name;
    });

TEST(MatchBotsTest, AMissingRunnerScoresZero) {
  RunningGameServer server(WithTable("/nonexistent/fennic-table"));
  Player player(server.road(), "bots-missing");
  const auto match = player.EnterPaid();
  ASSERT_EQ(player.Submit(match, 10).code(), 0);
  server.clock.Advance(5'000);
  const auto result = WhenCompleted(player, match);
  EXPECT_EQ(result.rankList[1].score, 0);
}

}  // namespace
}  // namespace Server::Testing
