// FreeCell through the table runner: options, the bot and its report.

#include <gtest/gtest.h>

#include "platform/core/paths.h"
#include "platform/core/pinned_deal.h"
#include "variants/freecell/freecell_runner_variant.h"
#include "variants/runner/table_session.h"

namespace Tessary::Runner {
namespace {

SessionOptions Freecell(std::uint64_t seed, TableSettings settings = {}) {
  // The session is told its game by the name "freecell", so the variant is registered before any
  // options are handed out.
  RegisterFreecellRunnerVariant();
  Platform::Paths::SetContentPath(std::string(FENNIC_TEST_SOURCE_DIR) + "/content");
  SessionOptions options;
  options.variant = "freecell";
  // The seed fixes the order of all 52 cards, so a seed that fails can be played again.
  options.deal = Platform::PinnedDeal(seed, 52);
  options.instant = true;
  options.settings = std::move(settings);
  return options;
}

TEST(FreecellRunner, RefusesSettingsItDoesNotHave) {
  struct Case {
    TableSettings settings;
    std::string rule;
    const char* message;
  };
  // In the third case each setting is accepted by itself and the pair is refused. The fourth keeps
  // the default settings and fails on its rule alone.
  const std::vector<Case> cases = {
      {{.cells = 3}, "", "freecell plays with 1, 2 or 4 free cells, not 3"},
      {{.difficulty = "hard"}, "", "freecell's difficulty is normal or easy, not \"hard\""},
      {{.cells = 2, .difficulty = "easy"}, "", "the easy difficulty plays with 4 free cells"},
      {{}, "three", "freecell has no draw rules, so no \"three\""},
  };
  for (const Case& each : cases) {
    SessionOptions options = Freecell(1, each.settings);
    options.rule = each.rule;
    TableSession session(options);
    const Platform::Status opened = session.Open();
    EXPECT_FALSE(opened);
    EXPECT_EQ(opened.code(), kRefusedOptions);
    EXPECT_EQ(opened.message(), each.message);
  }
}

TEST(FreecellRunner, TheBotEndsWithAReportWhoseScorePaysEachFoundationCard) {
  // The bot need not win: the checks below hold for a won game and a stuck one alike.
  for (std::uint64_t seed : {1u, 7u, 21u}) {
    TableSession session(Freecell(seed, {.cells = 4}));
    ASSERT_TRUE(session.Open());
    session.RunBot(3.0);
    const TableReport report = session.Report(true);
    EXPECT_TRUE(report.ended) << seed;
    EXPECT_EQ(report.rule, "normal, 4 cells");
    int onFoundations = 0;
    int cards = 0;
    for (const auto& pile : report.piles) {
      cards += static_cast<int>(pile.cards.size());
      // Foundations are told apart by their type name. The other counter takes in every pile, so a
      // lost or doubled card shows as a total other than 52.
      if (pile.type == "DECK_TYPE_ACE") onFoundations += static_cast<int>(pile.cards.size());
    }
    EXPECT_EQ(cards, 52) << seed;
    // Ten foundation cards pay 1000, and a full win pays 100 * 52 = 5200.
    EXPECT_EQ(report.score, 100 * onFoundations) << seed;
    // Both values are asserted first because the comparison below dereferences them.
    ASSERT_TRUE(report.max_score.has_value());
    ASSERT_TRUE(report.total.has_value());
    EXPECT_LE(*report.total, *report.max_score);
    EXPECT_EQ(report.won, onFoundations == 52);
  }
}

}  // namespace
}  // namespace Tessary::Runner
