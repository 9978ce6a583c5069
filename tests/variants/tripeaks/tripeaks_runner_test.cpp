// TriPeaks in the table runner on the shipped layouts: --layout, slot taps
// and the other commands, the report's bound and the bot.

#include <gtest/gtest.h>

#include <string>

#include "framework/uni_event.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/pinned_deal.h"
#include "tests/variants/tripeaks/tripeaks_fixture.h"
#include "variants/runner/table_commands.h"
#include "variants/tripeaks/tripeaks_runner_variant.h"

namespace Tessary::Controller::Testing {
namespace {

using Runner::SessionOptions;
using Runner::TableSession;

// Holds at most one live session at a time. The tests deal the layouts found under the content
// path, with no authored layouts set in their place.
class TripeaksRunner : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::Paths::SetContentPath(std::string(FENNIC_TEST_SOURCE_DIR) + "/content");
    TripeaksLayoutContainer::SetAuthoredLayouts(std::nullopt);
    Runner::RegisterTripeaksRunnerVariant();
  }
  void TearDown() override {
    // The session goes first, so that its table is torn down while the event system still exists.
    session.reset();
    ClientFramework::UniEvent::Shutdown();
  }

  // An empty layoutId leaves the choice to the variant, which then takes layout 1. The returned
  // reference is good only until the next Open, which destroys that session. A failed open is
  // reported with EXPECT, because ASSERT cannot be used in a function that returns a value.
  TableSession& Open(std::vector<int> deal, std::string layoutId = {}, bool instant = false) {
    SessionOptions options;
    options.variant = "tripeaks";
    options.deal = std::move(deal);
    options.layoutId = std::move(layoutId);
    options.instant = instant;
    // Without this the new session would be built before the assignment destroyed the old one, and
    // the two would overlap.
    session.reset();  // one engine at a time
    session = std::make_unique<TableSession>(std::move(options));
    const Platform::Status opened = session->Open();
    EXPECT_TRUE(opened) << opened.message();
    return *session;
  }
  // The cast is to a reference, so a table whose logic is of another type throws std::bad_cast
  // instead of giving a null.
  const TripeaksCardLogic& Rules() const { return dynamic_cast<const TripeaksCardLogic&>(*session->table().logic); }

  std::unique_ptr<TableSession> session;
};

TEST_F(TripeaksRunner, DealsTheDefaultLayoutOrTheOneAskedFor) {
  Open(Platform::PinnedDeal(1, 52));
  EXPECT_EQ(Rules().LayoutContainer->CurrentLayout()->LayoutId, 1);
  // The layout's 28 cards and the stock's 23 make 51; the 52nd is the card that opens the waste.
  // Layout 3 splits the same way below: 18 + 33 + 1.
  EXPECT_EQ(Rules().TripeaksDeck->CardsCount(), 28);
  EXPECT_EQ(Rules().PackDeck->CardsCount(), 23);

  Open(Platform::PinnedDeal(1, 52), "3");
  EXPECT_EQ(Rules().LayoutContainer->CurrentLayout()->LayoutId, 3);
  EXPECT_EQ(Rules().TripeaksDeck->CardsCount(), 18);
  EXPECT_EQ(Rules().PackDeck->CardsCount(), 33);
  // The bound grows with the layout's card count: 1080 + 1400 + 2580 + 600 = 5660 for 18 cards.
  // The last term is the full clock of 300 at two points each.
  EXPECT_EQ(session->Report(true).max_score, 18 * 60 + 1400 + 3 * 860 + 300 * 2);
}

TEST_F(TripeaksRunner, RefusesADrawRuleAndALayoutIdThatIsNoNumber) {
  // Each pair has one bad value and leaves the other empty, so a refusal can only come from that
  // value. The first pair spells out its type because the loop cannot deduce one from bare braces.
  for (const auto& [rule, layout] : {std::pair<std::string, std::string>{"one", ""}, {"", "first"}}) {
    SessionOptions options;
    options.variant = "tripeaks";
    options.rule = rule;
    options.layoutId = layout;
    options.deal = Platform::PinnedDeal(1, 52);
    session.reset();
    TableSession refused(options);
    EXPECT_FALSE(refused.Open()) << rule << layout;
  }
}

TEST_F(TripeaksRunner, SlotCommandsTapLayoutCardsAndReportWhatTheyCouldNotDo) {
  // Layout 1 deals its front row from slot index 18 on: slot 1 gets the six
  // of hearts, slot 2 the seven of clubs (the hint once the six is played).
  std::vector<std::string_view> slots(28, "");
  const char* cards[] = {"KS", "KH", "KC", "QS", "QH", "QC", "QD", "JS", "JH", "JC", "JD", "10S", "10H", "10C",
                         "10D", "9S", "9H", "9C", "6H", "7C", "2H", "2C", "2D", "3S", "3H", "3C", "3D", "4S"};
  for (std::size_t i = 0; i < slots.size(); ++i) slots[i] = cards[i];
  // The waste opens with the five of spades, so the six in slot 1 can be played at once.
  TableSession& table = Open(DealOrder("5S", slots));
  // Only the first tap plays a card. The third line taps slot 1 again after its six has gone,
  // which gives the "holds no card" error, as does a slot number the layout lacks. The hint adds
  // neither an error nor a step.
  Platform::Result<std::vector<Runner::TableCommand>> moves =
      Runner::ParseMoves("slot 1\nslot 28\nslot 1\nslot 99\nhint\nstock\nundo\n");
  ASSERT_TRUE(moves) << moves.error();
  table.RunMoves(*moves);
  const Runner::TableReport report = table.Report(true);
  EXPECT_EQ(report.variant, "tripeaks");
  // The one play pays 60; the draw adds nothing and the undo takes nothing away.
  EXPECT_EQ(report.score, 60);
  EXPECT_EQ(report.steps, 3) << "the play, the draw and the undo";
  EXPECT_EQ(report.max_score, 28 * 60 + 1400 + 3 * 860 + 300 * 2);
  // Stops the test here if the count is wrong, since the lines below index into the errors.
  ASSERT_EQ(report.errors.size(), 3u);
  EXPECT_EQ(report.errors[0].line, 2);
  EXPECT_EQ(report.errors[0].error, "the tap moved nothing") << "slot 28 is covered";
  EXPECT_EQ(report.errors[1].error, "slot 1 holds no card");
  EXPECT_EQ(report.errors[2].error, "slot 99 holds no card");
  EXPECT_EQ(report.piles[0].type, "DECK_TYPE_TRIPEAKS");
  EXPECT_EQ(report.piles[1].cards.back().n, CardNumber("6H")) << "the undo took the draw back";
}

TEST_F(TripeaksRunner, ANewMatchOnTheSameTableStartsAsOnANewTable) {
  TableSession& table = Open(Platform::PinnedDeal(3, 52), {}, true);
  table.RunBot(3.0);
  ASSERT_TRUE(table.MatchEnded());
  // The counter must have moved in the first match, or finding it at 0 after NewMatch would prove
  // nothing.
  ASSERT_GT(Rules().currentPyramidTopAddingCount, 0) << "the bot played a peak top";
  ASSERT_TRUE(table.NewMatch(Platform::PinnedDeal(4, 52), 4));
  const TripeaksCardLogic& rules = Rules();
  EXPECT_FALSE(table.MatchEnded());
  EXPECT_EQ(rules.currentPyramidTopAddingCount, 0);
  EXPECT_FALSE(rules.isFirstGeneration) << "the new deal took the default layout";
  EXPECT_EQ(rules.LayoutContainer->CurrentLayout()->LayoutId, 1);
  EXPECT_EQ(rules.LayoutContainer->ActiveLayouts.size(), 3u);
  EXPECT_FALSE(rules.BlockInputs->activeSelf());
  EXPECT_FALSE(rules.PerfectSpine->activeSelf());
  EXPECT_EQ(rules.TripeaksDeck->CardsCount(), 28);
  EXPECT_EQ(table.table().manager->ScoreCount(), 0);
  EXPECT_EQ(table.table().manager->TimeCount(), 300);
  // The two matches use different seeds, so a deal left over from the first one would show here.
  EXPECT_EQ(rules.CardNumberArray, Platform::PinnedDeal(4, 52));
}

TEST_F(TripeaksRunner, TheBotEndsEveryMatchWithinTheBound) {
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    TableSession& table = Open(Platform::PinnedDeal(seed, 52), {}, true);
    table.RunBot(3.0);
    const Runner::TableReport report = table.Report(true);
    // The total is optional and is dereferenced below. A failure here leaves the whole test, so
    // later seeds are not tried.
    ASSERT_TRUE(report.total.has_value()) << seed;
    // Time left counts double: a score of 1000 with 50 left gives a total of 1100.
    EXPECT_EQ(*report.total, report.score + report.time_left * 2) << seed;
    EXPECT_LE(*report.total, *report.max_score) << seed;
    EXPECT_EQ(report.won, report.piles[0].cards.empty()) << seed;
    EXPECT_GT(report.score, 0) << seed;
  }
}

}  // namespace
}  // namespace Tessary::Controller::Testing
