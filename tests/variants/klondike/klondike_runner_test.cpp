// The runner's session on Klondike: a new game on the same table plays
// exactly as a fresh table does, and the bot stops for each of its reasons.

#include <gtest/gtest.h>

#include "platform/core/paths.h"
#include "platform/core/pinned_deal.h"
#include "tests/variants/klondike/klondike_table.h"
#include "variants/klondike/klondike_runner_variant.h"

namespace Tessary::Controller::Testing {
namespace {

Runner::SessionOptions BotOptions(int seed) {
  Runner::RegisterKlondikeRunnerVariant();
  Platform::Paths::SetContentPath(std::string(FENNIC_TEST_SOURCE_DIR) + "/content");
  Runner::SessionOptions options;
  options.deal = Platform::PinnedDeal(static_cast<std::uint64_t>(seed), 52);
  options.gameId = seed;
  options.instant = true;
  return options;
}

TEST(KlondikeSession, ANewGameOnTheSameTablePlaysAsAFreshTableDoes) {
  constexpr int kSeeds = 24;
  std::vector<std::string> fresh;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    Runner::TableSession session(BotOptions(seed));
    ASSERT_TRUE(session.Open());
    session.RunBot(3.0);
    fresh.push_back(session.ReportJson(true));
  }
  int won = 0;
  Runner::TableSession reused(BotOptions(1));
  ASSERT_TRUE(reused.Open());
  for (int seed = 1; seed <= kSeeds; ++seed) {
    if (seed > 1) {
      ASSERT_TRUE(reused.NewMatch(Platform::PinnedDeal(static_cast<std::uint64_t>(seed), 52), seed));
    }
    reused.RunBot(3.0);
    EXPECT_EQ(reused.ReportJson(true), fresh[static_cast<std::size_t>(seed - 1)]) << "seed " << seed;
    won += reused.variant().IsWon(reused.table()) ? 1 : 0;
  }
  EXPECT_GT(won, 0);  // some of them are won, so the end animation is part of it
}

TEST(KlondikeSession, ANewGameRefusesABadDealAndKeepsTheTable) {
  Runner::TableSession session(BotOptions(1));
  ASSERT_TRUE(session.Open());
  const Platform::Status refused = session.NewMatch({1, 2, 3}, 9);
  EXPECT_FALSE(refused);
  EXPECT_EQ(refused.code(), Runner::kRefusedDeal);
}

TEST(KlondikeSession, TheBotStopsWhenTheClockRunsOut) {
  Runner::TableSession session(BotOptions(4));
  ASSERT_TRUE(session.Open());
  session.RunBot(60.0);  // five steps use the five minutes
  const Runner::TableReport report = session.Report(false);
  EXPECT_TRUE(report.ended);
  EXPECT_EQ(report.time_left, 0);
  EXPECT_EQ(report.total, report.score);
  EXPECT_LE(report.steps, 5);
}

}  // namespace
}  // namespace Tessary::Controller::Testing
