// Spider through the table runner: options, the bot and its report.

#include <gtest/gtest.h>

#include "platform/core/paths.h"
#include "platform/core/pinned_deal.h"
#include "variants/freecell/freecell_runner_variant.h"
#include "variants/runner/table_session.h"
#include "variants/spider/spider_runner_variant.h"

namespace Tessary::Runner {
namespace {

SessionOptions Spider(std::uint64_t seed, TableSettings settings = {}) {
  RegisterSpiderRunnerVariant();
  Platform::Paths::SetContentPath(std::string(FENNIC_TEST_SOURCE_DIR) + "/content");
  SessionOptions options;
  options.variant = "spider";
  options.deal = Platform::PinnedDeal(seed, 104);
  options.instant = true;
  options.settings = std::move(settings);
  return options;
}

TEST(SpiderRunner, RefusesSettingsItDoesNotHave) {
  struct Case {
    std::string variant;
    TableSettings settings;
    std::string rule;
    const char* message;
  };
  // Spider() registers only its own variant, so the FreeCell row needs this before its session can
  // be opened.
  RegisterFreecellRunnerVariant();
  const std::vector<Case> cases = {
      {"spider", {.suits = 3}, "", "spider plays with 1, 2 or 4 suits, not 3"},
      {"spider", {.cells = 2}, "", "spider has no free cells"},
      {"spider", {}, "one", "spider has no draw rules, so no \"one\""},
      {"freecell", {.suits = 2}, "", "freecell has no suit setting"},
  };
  // Each row starts from the Spider options and then overwrites variant and rule, since Spider()
  // takes only a seed and settings.
  for (const Case& each : cases) {
    SessionOptions options = Spider(1, each.settings);
    options.variant = each.variant;
    options.rule = each.rule;
    // FreeCell plays with one pack, so the 104-card deal is swapped for 52 cards and the suit
    // setting is left as the reason to refuse.
    if (each.variant == "freecell") options.deal = Platform::PinnedDeal(1, 52);
    TableSession session(options);
    const Platform::Status opened = session.Open();
    EXPECT_FALSE(opened);
    EXPECT_EQ(opened.code(), kRefusedOptions);
    // The code is the same for all rows, so only the message shows that the intended setting was
    // the one refused.
    EXPECT_EQ(opened.message(), each.message);
  }
}

TEST(SpiderRunner, TheBotEndsWithAReportWhoseScorePaysItsMovesAndSuits) {
  struct Case {
    int suits;
    const char* rule;
  };
  for (const Case& each : {Case{1, "1 suit"}, Case{2, "2 suits"}, Case{4, "4 suits"}}) {
    for (std::uint64_t seed : {7u, 21u}) {
      TableSession session(Spider(seed, {.suits = each.suits}));
      ASSERT_TRUE(session.Open());
      session.RunBot(3.0);
      const TableReport report = session.Report(true);
      EXPECT_TRUE(report.ended) << seed;
      EXPECT_EQ(report.rule, each.rule);
      EXPECT_TRUE(report.errors.empty());
      int onFoundations = 0;
      int cards = 0;
      int inStock = 0;
      for (const auto& pile : report.piles) {
        cards += static_cast<int>(pile.cards.size());
        if (pile.type == "DECK_TYPE_ACE") {
          // A foundation holds nothing or a whole suit of 13, which makes onFoundations / 13 below
          // an exact count of suits.
          EXPECT_TRUE(pile.cards.empty() || pile.cards.size() == 13u) << seed;
          onFoundations += static_cast<int>(pile.cards.size());
        }
        if (pile.type == "DECK_TYPE_PACK") inStock = static_cast<int>(pile.cards.size());
      }
      EXPECT_EQ(cards, 104) << seed;
      // The stock starts with 50 cards and gives up ten per deal, so a remainder here would also
      // spoil the division that counts deals.
      EXPECT_EQ(inStock % 10, 0) << seed;
      // Every step is a move paying 20 or a deal of ten; each suit pays 100.
      const int deals = (50 - inStock) / 10;
      EXPECT_EQ(report.score, 20 * (report.steps - deals) + 100 * (onFoundations / 13)) << seed;
      EXPECT_FALSE(report.max_score.has_value());
      // ASSERT rather than EXPECT, because the next line dereferences the optional.
      ASSERT_TRUE(report.total.has_value());
      EXPECT_GE(*report.total, report.score);
      EXPECT_EQ(report.won, onFoundations == 104);
      // Only the one-suit game must complete a suit; with two or four suits the checks above also
      // hold when the foundations stay empty.
      if (each.suits == 1) {
        EXPECT_GT(onFoundations, 0) << seed;
      }
    }
  }
}

}  // namespace
}  // namespace Tessary::Runner
