// The Klondike saved game: written for real when the app goes to the
// background mid-game, and read back whole, rule included.

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/player_prefs.h"
#include "tests/engine/scratch_prefs.h"
#include "tests/variants/klondike/klondike_table.h"

namespace Tessary::Controller::Testing {
namespace {

using Model::Enum::DeckRule;

// The king in column 0 takes the queen of hearts, which the first tap draws under the one-card
// rule. The ace on column 1 is free to go up and uncovers the 9C.
Deal SavedDeal() { return Deal{}.Column(0, {"KS"}).Column(1, {"9C", "AH"}).StockDrawOrder({"QH", "4C"}); }

// One string per pile, indexed by pile number; the stock has the highest number, so the loop
// reaches every pile. Face-down cards are bracketed, so comparing two lists also compares which
// way the cards face.
std::vector<std::string> Piles(const KlondikeTable& table) {
  std::vector<std::string> piles;
  for (int deck = 0; deck <= kStock; ++deck) piles.push_back(table.Pile(deck));
  return piles;
}

TEST(KlondikeSavedGame, ATripToTheBackgroundStoresTheGameAndItReadsBackOnAFreshTable) {
  // Declared ahead of the tables, so it outlives both of them.
  ScratchPrefs prefs;
  std::vector<std::string> saved;
  std::vector<int> deal;
  {
    KlondikeTable table(SavedDeal(), {.rule = "one"});
    table.TapStock();
    ASSERT_TRUE(table.Drag("QH", kColumn0));
    ASSERT_TRUE(table.Drag("AH", kFoundation0));
    saved = Piles(table);
    deal = table.logic().CardNumberArray;
    table.session().engine().SetApplicationPause(true);
    const std::string text = Platform::PlayerPrefs::GetString(KlondikeUndoPerformer::Key);
    EXPECT_NE(text.find("\"Rule\":0"), std::string::npos) << text;
    // 20 for the queen onto the king plus 100 for the ace on its foundation.
    EXPECT_NE(text.find("\"Score\":120"), std::string::npos) << text;
    // Back from the background the temporary snapshot goes again.
    const std::size_t states = table.undo().StatesData().States.size();
    table.session().engine().SetApplicationPause(false);
    EXPECT_EQ(table.undo().StatesData().States.size(), states - 1);
  }
  // Another deal and the other rule, so whatever matches below came from the record and not from
  // how this table opened.
  KlondikeTable table(Deal{}, {.rule = "three"});
  ASSERT_TRUE(table.undo().IsHasGame());
  ASSERT_TRUE(table.undo().LoadGame());
  EXPECT_EQ(Piles(table), saved);
  EXPECT_EQ(table.logic().CurrentRule, DeckRule::ONE_RULE);
  EXPECT_EQ(table.logic().CardNumberArray, deal);
  EXPECT_EQ(table.undo().StatesData().Score, 120);
  // The game goes on from there: the undo takes the ace back down.
  table.Undo();
  EXPECT_EQ(table.Pile(kFoundation0), "");
  EXPECT_EQ(table.Pile(kColumn0 + 1), "[9C] AH");
}

TEST(KlondikeSavedGame, ADamagedRecordIsRefusedAndTheTableIsLeftAsItWas) {
  ScratchPrefs prefs;
  KlondikeTable table(SavedDeal());
  const std::vector<std::string> before = Piles(table);
  // The text breaks off inside the first state, so it is not complete JSON. It is stored after the
  // table opened and its piles were noted.
  Platform::PlayerPrefs::SetString(KlondikeUndoPerformer::Key, "{\"IsCountable\":true,\"States\":[{");
  EXPECT_FALSE(table.undo().IsHasGame());
  EXPECT_FALSE(table.undo().LoadGame());
  EXPECT_EQ(Piles(table), before);
}

}  // namespace
}  // namespace Tessary::Controller::Testing
