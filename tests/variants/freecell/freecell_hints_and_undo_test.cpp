// FreeCell's move search, tap-to-place, undo and saved game.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/controller/undo/undo_performer.h"
#include "platform/core/player_prefs.h"
#include "tests/engine/scratch_prefs.h"
#include "tests/variants/freecell/freecell_table.h"

namespace Tessary::Controller::Testing {
namespace {

using Model::Enum::DeckType;
using Model::Enum::FreecellAmountType;

// "8S>5" for a move of 8S onto pile 5.
std::vector<std::string> Moves(const std::vector<Model::HintElement>& hints) {
  std::vector<std::string> out;
  for (const Model::HintElement& hint : hints)
    out.push_back(CardName(hint.HintCard->CardNumber) + ">" + std::to_string(hint.DestinationDeck->DeckNum));
  // The number after ">" is a pile number, not a column: 0 to 3 are foundations, 4 to 11 columns
  // and 12 up the cells, so "5H>5" aims at the second column.
  return out;
}

TEST(FreecellHints, ListEveryLegalMoveAndCompleteOnlyWithProgress) {
  FreecellTable table;
  // 5H can go onto either black six; 5H from 6S onto 6C only shifts it
  // between equals of one colour. AD goes up; 9D parks in a cell or the
  // empty columns.
  table.Arrange({{kColumn0, {"6S", "5H"}}, {kColumn0 + 1, {"6C"}}, {kColumn0 + 2, {"9D", "AD"}}});
  // Arrange ends by searching the moves, so Hints already belongs to this position. Columns 0 to 2
  // hold cards, which makes pile 7 the first empty column.
  const std::vector<std::string> all = Moves(table.hints().Hints);
  EXPECT_NE(std::find(all.begin(), all.end(), "5H>5"), all.end());
  EXPECT_NE(std::find(all.begin(), all.end(), "AD>0"), all.end());
  EXPECT_NE(std::find(all.begin(), all.end(), "AD>12"), all.end());
  EXPECT_NE(std::find(all.begin(), all.end(), "5H>7"), all.end());
  const std::vector<std::string> useful = Moves(table.hints().AutoCompleteHints);
  EXPECT_EQ(std::find(useful.begin(), useful.end(), "5H>5"), useful.end());
  EXPECT_NE(std::find(useful.begin(), useful.end(), "AD>0"), useful.end());
  // Parking a card in an empty cell or column is legal but is no progress, so a target either
  // holds cards or is a foundation, which may be empty as it is for AD.
  for (const Model::HintElement& hint : table.hints().AutoCompleteHints)
    EXPECT_TRUE(hint.DestinationDeck->HasCards() || hint.DestinationDeck->Type == DeckType::DECK_TYPE_ACE);
}

TEST(FreecellHints, RunsLongerThanTheFreeSpaceAreNotHinted) {
  FreecellTable table;
  table.Arrange(NoFreeSpace());
  const std::vector<std::string> all = Moves(table.hints().Hints);
  // 5C fits 6H in pile 11 by colour and rank, but 4D lies on it, and a run of two is more than the
  // single card that can move here.
  EXPECT_EQ(std::find(all.begin(), all.end(), "5C>11"), all.end());
  EXPECT_NE(std::find(all.begin(), all.end(), "4D>9"), all.end());
}

TEST(FreecellHints, ATapPlacesTheCardOnItsFirstMoveOrSoundsAnError) {
  FreecellTable table;
  // Every column holds a card, so the queen's choices are KS, once the ace has left it, and the
  // empty cells.
  table.Arrange({{kColumn0, {"KS", "AH"}},
                 {kColumn0 + 1, {"QD"}},
                 {kColumn0 + 2, {"3S"}},
                 {kColumn0 + 3, {"3H"}},
                 {kColumn0 + 4, {"3C"}},
                 {kColumn0 + 5, {"3D"}},
                 {kColumn0 + 6, {"4S"}},
                 {kColumn0 + 7, {"4H"}}});
  table.Tap("AH");
  EXPECT_EQ(table.Pile(kFoundation0), "AH");
  // The queen's first move in pile order: the king (columns come before cells).
  table.Tap("QD");
  EXPECT_EQ(table.Pile(kColumn0), "KS QD");
  // No move at all: the card stays and the error sounds.
  table.Arrange({{kColumn0, {"KS"}},
                 {kColumn0 + 1, {"KH"}},
                 {kColumn0 + 2, {"KC"}},
                 {kColumn0 + 3, {"KD"}},
                 {kColumn0 + 4, {"2S"}},
                 {kColumn0 + 5, {"2H"}},
                 {kColumn0 + 6, {"2C"}},
                 {kColumn0 + 7, {"2D"}},
                 {kCell0, {"JS"}},
                 {kCell0 + 1, {"JH"}},
                 {kCell0 + 2, {"JC"}},
                 {kCell0 + 3, {"JD"}}});
  // Drops the sounds of the earlier taps, so the last one recorded below belongs to this tap.
  table.audio.Played.clear();
  // 2S would need a red three, its own ace, an empty column or an empty cell, and the position has
  // none of them.
  table.Tap("2S");
  EXPECT_EQ(table.Pile(kColumn0 + 4), "2S");
  ASSERT_FALSE(table.audio.Played.empty());
  EXPECT_EQ(table.audio.Played.back(), AudioType::Error);
}

TEST(FreecellUndo, TakesASuperMoveBackWhole) {
  FreecellTable table;
  // Four cards are named, so the other 48 lie in column 2 and are part of the state that the undo
  // rebuilds.
  table.ArrangeWithRestUnder(kColumn0 + 2, {{kColumn0, {"9C", "8D", "7S"}}, {kColumn0 + 1, {"10H"}}});
  ASSERT_TRUE(table.Drag("9C", kColumn0 + 1));
  ASSERT_EQ(table.Pile(kColumn0 + 1), "10H 9C 8D 7S");
  const std::string rest = table.Pile(kColumn0 + 2);
  table.Undo();
  // Undo() does not settle the session as Drag and Tap do, so it has to happen here before the
  // piles are read.
  table.session().Settle();
  EXPECT_EQ(table.Pile(kColumn0), "9C 8D 7S");
  EXPECT_EQ(table.Pile(kColumn0 + 1), "10H");
  EXPECT_EQ(table.Pile(kColumn0 + 2), rest);
  for (const char* name : {"9C", "8D", "7S"}) EXPECT_TRUE(table.card(name)->IsDraggable) << name;
}

TEST(FreecellSavedGame, RoundTripsPilesScoreAndSettings) {
  // Declared outside the inner block, so it outlives both tables and the record saved by the first
  // is still there for the second.
  ScratchPrefs prefs;
  std::vector<std::string> piles;
  int score = -1;
  {
    FreecellTable table({.seed = 11, .settings = {.cells = 2}});
    // Four foundations, eight columns and two cells make 14 piles.
    ASSERT_EQ(table.logic().AllDeckArray.size(), 14u);
    // Park two top cards in the cells and save.
    table.Drag(CardName(table.pile(kColumn0).GetTopCard()->CardNumber), kCell0);
    table.Drag(CardName(table.pile(kColumn0 + 1).GetTopCard()->CardNumber), kCell0 + 1);
    ASSERT_EQ(table.pile(kCell0).CardsCount() + table.pile(kCell0 + 1).CardsCount(), 2);
    table.logic().SaveGameState(true);
    score = table.Score();
    for (int deck = 0; deck < 14; ++deck) piles.push_back(table.Pile(deck));
    ASSERT_TRUE(table.undo().IsHasGame());
  }
  // Another seed and the default four cells, so equal piles and a count of 14 can only come from
  // the loaded record.
  FreecellTable other({.seed = 99});
  ASSERT_EQ(other.logic().AllDeckArray.size(), 16u);
  ASSERT_TRUE(other.undo().LoadGame());
  EXPECT_EQ(other.logic().CurrentFreecellAmountType, FreecellAmountType::TwoFreeCell);
  ASSERT_EQ(other.logic().AllDeckArray.size(), 14u);
  for (int deck = 0; deck < 14; ++deck) EXPECT_EQ(other.Pile(deck), piles[static_cast<std::size_t>(deck)]) << deck;
  EXPECT_EQ(other.undo().SavedScore(), score);
}

TEST(FreecellSavedGame, ARecordWithUnknownSettingsIsRefusedAndTheTableKeepsItsOwn) {
  ScratchPrefs prefs;
  FreecellTable table;
  const std::string before = table.Pile(kColumn0);
  // Both layouts carry AmountType 3, one at the top level and one inside Table.
  for (const char* record : {R"({"AmountType":3,"Difficulty":0,"States":[]})",
                             R"({"Version":2,"Table":{"AmountType":3,"Difficulty":0},"Packed":[]})"}) {
    Platform::PlayerPrefs::SetString(FreecellUndoPerformer::Key, record);
    // A refused record must leave no trace: the cell setting, the pile count and the first column
    // are all compared with what they were before the load.
    EXPECT_FALSE(table.undo().LoadGame()) << record;
    EXPECT_EQ(table.logic().CurrentFreecellAmountType, FreecellAmountType::FourFreeCell) << record;
    EXPECT_EQ(table.logic().AllDeckArray.size(), 16u) << record;
    EXPECT_EQ(table.Pile(kColumn0), before) << record;
  }
}

}  // namespace
}  // namespace Tessary::Controller::Testing
