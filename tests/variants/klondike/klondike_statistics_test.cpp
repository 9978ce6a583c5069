// Klondike keeps one statistics record per draw rule, fed by a game the
// runner plays.

#include <gtest/gtest.h>

#include "engine/controller/statistics/statistics_controller.h"
#include "framework/uni_event.h"
#include "platform/core/paths.h"
#include "platform/core/pinned_deal.h"
#include "platform/core/player_prefs.h"
#include "tests/engine/scratch_prefs.h"
#include "variants/klondike/klondike_runner_variant.h"
#include "variants/runner/table_session.h"

namespace Tessary::Controller::Testing {
namespace {

TEST(KlondikeStatistics, AGameLeavesARecordUnderItsRuleWithOnePlayedAndItsMoves) {
  for (const char* rule : {"one", "three"}) {
    // Made anew for each rule: in the "three" pass the check on the other key would fail if the
    // record of the "one" pass were still stored.
    ScratchPrefs prefs;
    Runner::RegisterKlondikeRunnerVariant();
    Platform::Paths::SetContentPath(std::string(FENNIC_TEST_SOURCE_DIR) + "/content");
    Runner::SessionOptions options;
    options.rule = rule;
    options.deal = Platform::PinnedDeal(3, 52);
    options.instant = true;
    options.statistics = true;
    {
      // The inner block destroys the session before UniEvent is shut down below.
      Runner::TableSession session(options);
      ASSERT_TRUE(session.Open());
      session.RunBot(3.0);
      // The record is read only once the match has ended, so a bot that stopped early fails here
      // and not on the numbers below.
      ASSERT_TRUE(session.MatchEnded());
      const std::string key = std::string("KlondikeStatistics.") + rule;
      const std::string other = std::string("KlondikeStatistics.") + (std::string(rule) == "one" ? "three" : "one");
      StatisticsController::Record record;
      ASSERT_TRUE(StatisticsController::ParseRecord(Platform::PlayerPrefs::GetString(key), record)) << key;
      EXPECT_EQ(record.PlayedGamesAmount, 1) << rule;
      EXPECT_EQ(record.MovesAmount, session.table().manager->StepCount()) << rule;
      // The clock counts down, so the time played is the start less what is left: 300 seconds at
      // the start and 180 left give 120.
      EXPECT_EQ(record.TimeForAllPlayedGames,
                session.table().manager->StartingTimeCount() - session.table().manager->TimeCount())
          << rule;
      // The record must be under the rule played and nowhere under the other one.
      EXPECT_FALSE(Platform::PlayerPrefs::HasKey(other)) << rule;
    }
    ClientFramework::UniEvent::Shutdown();
  }
}

}  // namespace
}  // namespace Tessary::Controller::Testing
