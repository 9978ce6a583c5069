// Pyramid in the table runner on the shipped layouts: the layout choice,
// slot taps, the bot's report (20 per removal), its bound, and the shipped
// layouts file itself.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/pinned_deal.h"
#include "tests/variants/pyramid/pyramid_fixture.h"
#include "variants/layouts/layout_validation.h"

namespace Tessary::Controller::Testing {
namespace {

using Model::Config::Public;

// Removals that put these trash cards there: a king alone, any other card with its partner.
int Removals(const Deck& trash) {
  // A trash of seven cards with one king gives 1 + 6 / 2 = 4 removals. The division leaves no
  // remainder as long as the other cards arrive two at a time.
  int kings = 0;
  for (const auto& card : trash.CardsArray) kings += card->Number == Public::CARD_NUMS_OF_SUIT ? 1 : 0;
  return kings + (trash.CardsCount() - kings) / 2;
}

// An empty layout id and one that names no layout, such as "9", both lead to the default layout 1
// and do not fail. The stock takes what the layout leaves: 24, 40 or 36 cards. A rule, in
// contrast, is refused when the session opens.
TEST(PyramidRunner, DealsTheDefaultLayoutOrTheOneAskedForAndRefusesARule) {
  struct Case {
    std::string layout;
    int id, slots;
  };
  for (const Case& c : {Case{"", 1, 28}, Case{"2", 2, 12}, Case{"3", 3, 16}, Case{"9", 1, 28}}) {
    PyramidFixture table;
    table.Open(Platform::PinnedDeal(1, 52), true, c.layout);
    EXPECT_EQ(table.layouts->CurrentLayout()->LayoutId, c.id) << c.layout;
    EXPECT_EQ(table.table->layout->CardsCount(), c.slots) << c.layout;
    EXPECT_EQ(table.table->stock->CardsCount(), 52 - c.slots) << c.layout;
  }
  // The session is built from options directly, because the fixture's way of opening a table has
  // no argument for a rule.
  Runner::SessionOptions options;
  options.variant = "pyramid";
  options.rule = "three";
  options.deal = Platform::PinnedDeal(1, 52);
  PyramidFixture table;
  Runner::TableSession session(options);
  const Platform::Status opened = session.Open();
  EXPECT_FALSE(opened);
  EXPECT_EQ(opened.code(), Runner::kRefusedOptions);
}

// Run answers with an empty string when the command did something and with a message when it did
// not. The king in slot 28 goes at once; the covered ace in slot 1 and the unknown slot 99 each
// give a message and leave the score at 20.
TEST(PyramidRunner, ASlotCommandTapsThatSlotsCard) {
  PyramidFixture table;
  // Slot 28, the front row's last, holds a king.
  std::vector<std::string_view> slots(28, "");
  const char* cards[] = {"AS", "2S", "3S", "4S", "5S", "6S", "7S", "8S", "9S", "10S", "JS", "QS", "AH", "2H",
                         "3H", "4H", "6H", "7H", "9H", "10H", "JH", "5D", "QH", "AC", "2C", "3C", "4C", "KS"};
  for (std::size_t i = 0; i < slots.size(); ++i) slots[i] = cards[i];
  table.Open(PyramidDeal(slots, {"8D"}));
  Runner::TableCommand tap{Runner::TableCommand::Kind::Slot};
  tap.slot = 28;
  EXPECT_EQ(table.session->Run(tap), "");
  EXPECT_EQ(table.InSlot(28), nullptr);
  tap.slot = 1;
  EXPECT_NE(table.session->Run(tap), "") << "a covered card moves nothing";
  tap.slot = 99;
  EXPECT_EQ(table.session->Run(tap), "slot 99 holds no card");
  EXPECT_EQ(table.Score(), 20);
}

// The score is checked against the trash, which is counted independently of it. The bot need not
// win: a seed passes with cards left in the layout as long as the report says the match ended and
// was not won.
TEST(PyramidRunner, TheBotScoresTwentyPerRemovalWithinTheBound) {
  for (int seed : {1, 7, 12}) {
    PyramidFixture table;
    table.Open(Platform::PinnedDeal(static_cast<std::uint64_t>(seed), 52), true);
    table.session->RunBot(3.0);
    const Runner::TableReport report = table.session->Report(true);
    const int removals = Removals(*table.table->trash);
    EXPECT_GT(removals, 0) << seed;
    EXPECT_EQ(report.score, 20 * removals) << seed;
    // The four piles must still hold the full pack, so no card was lost or doubled on the way
    // through the bot's moves.
    EXPECT_EQ(table.table->layout->CardsCount() + table.table->trash->CardsCount() +
                  table.table->waste->CardsCount() + table.table->stock->CardsCount(),
              52);
    EXPECT_TRUE(report.ended) << seed;
    // The total and its bound are optional values, so both must be present before they are read
    // and compared.
    ASSERT_TRUE(report.total.has_value()) << seed;
    ASSERT_TRUE(report.max_score.has_value()) << seed;
    EXPECT_LE(*report.total, *report.max_score) << seed;
    EXPECT_EQ(report.won, table.table->layout->CardsCount() == 0) << seed;
  }
}

// All three layouts start active, and a click on a tile switches its layout off. Clicking the
// first two leaves layout 3 alone, and the click on the third is ignored, so a next deal has a
// layout to use. The choice is read when dealing: layout 1 stays in play until the shuffle.
TEST(PyramidLayouts, TheSwitchingListHasATilePerLayoutAndTheChoiceHoldsFromTheNextDeal) {
  PyramidFixture table;
  table.Open(Platform::PinnedDeal(1, 52), true);
  Platform::SceneObject& content = *table.table->manager->LayoutsContent();
  ASSERT_EQ(content.childCount(), 3);
  auto tile = [&](int i) { return content.GetChild(i).GetComponent<VisualiseElement>(); };
  tile(0)->Btn->Click();
  tile(1)->Btn->Click();
  EXPECT_EQ(table.layouts->ActiveLayouts, (std::set<std::int32_t>{3}));
  tile(2)->Btn->Click();
  EXPECT_TRUE(tile(2)->IsActive()) << "the only active layout stays on";
  EXPECT_EQ(table.layouts->CurrentLayout()->LayoutId, 1) << "the deal in play keeps its layout";
  ASSERT_TRUE(table.table->logic->Shuffle(false));
  EXPECT_EQ(table.layouts->CurrentLayout()->LayoutId, 3);
  EXPECT_EQ(table.table->layout->CardsCount(), 16);
}

// The covering ids are written by hand in the file and computed here from the layout and the card
// size. Moving a slot without updating the lists around it fails this test, and so does listing
// the right ids in another order.
TEST(PyramidLayouts, TheShippedLayoutsLoadAndEachSlotNamesTheCardsThatCoverIt) {
  PyramidLayoutContainer container;
  ASSERT_TRUE(container.LoadFile(std::string(FENNIC_TEST_SOURCE_DIR) + "/content/layouts/PyramidLayouts.json"));
  ASSERT_EQ(container.Layouts().size(), 3u);
  EXPECT_TRUE(container.Layouts()[0]->IsDefault);
  EXPECT_EQ(container.Layouts()[0]->Infos.size(), 28u) << "the classic pyramid";
  // The table's card size outside TriPeaks.
  const Platform::Vector2 card{173.68f, 240.0f};
  for (const auto& layout : container.Layouts()) {
    for (const auto& slot : layout->Infos) {
      const std::vector<std::int32_t> covering = CoveringSlotIds(*layout, *slot, card);
      // A slot without a list counts as covered by nothing, the same as an empty list.
      const std::vector<std::int32_t> authored = slot->OverlapsId ? *slot->OverlapsId : std::vector<std::int32_t>{};
      EXPECT_EQ(authored, covering) << "layout " << layout->LayoutId << ", slot " << slot->Id;
    }
  }
}

}  // namespace
}  // namespace Tessary::Controller::Testing
