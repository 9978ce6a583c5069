// FreeCell's deal, drop rules, super-move count and settings on the real
// table.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/core/pinned_deal.h"

#include "tests/variants/freecell/freecell_table.h"
#include "variants/freecell/freecell_deck.h"

namespace Tessary::Controller::Testing {
namespace {

using Model::Enum::DeckType;
using Model::Enum::FreecellAmountType;
using Model::Enum::FreecellDifficultyType;

TEST(FreecellDeal, FillsFourColumnsOfSevenAndFourOfSixFaceUpRoundByRound) {
  FreecellTable table;
  const FreecellCardLogic& logic = table.logic();
  ASSERT_EQ(logic.AllDeckArray.size(), 16u);
  // The first four columns get a seventh card: 4 * 7 + 4 * 6 = 52.
  for (int c = 0; c < 8; ++c) EXPECT_EQ(table.pile(kColumn0 + c).CardsCount(), c < 4 ? 7 : 6) << "column " << c;
  // Card object 51 is the stock's top card and goes first, to column 0.
  EXPECT_EQ(table.pile(kColumn0).CardsArray.front().Get(), logic.CardsArray[51].Get());
  EXPECT_EQ(table.pile(kColumn0 + 1).CardsArray.front().Get(), logic.CardsArray[50].Get());
  // One round covers eight columns, so column 0 gets its second card eight objects later: 51 - 8 =
  // 43.
  EXPECT_EQ(table.pile(kColumn0).CardsArray[1].Get(), logic.CardsArray[43].Get());
  for (const Platform::Ref<Card>& card : logic.CardsArray) EXPECT_EQ(card->CardStatus, 1);
  EXPECT_FALSE(logic.PackDeck->HasCards());
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(table.pile(kFoundation0 + i).Type, DeckType::DECK_TYPE_ACE);
    EXPECT_EQ(table.pile(kCell0 + i).Type, DeckType::DECK_TYPE_FREECELL);
  }
}

TEST(FreecellDrops, FollowColourRankSuitAndSpaceRules) {
  struct Case {
    const char* what;
    std::map<int, std::vector<std::string>> piles;
    const char* card;
    int target;
    bool moves;
  };
  // Piles that a case does not name are empty, so there is ample space for a run. The refusals
  // therefore come from colour, rank, suit, a covering card or the cell itself, not from the
  // super-move count.
  const std::vector<Case> cases = {
      {"red six on a black seven", {{kColumn0, {"6H"}}, {kColumn0 + 1, {"7S"}}}, "6H", kColumn0 + 1, true},
      {"red six on a red seven", {{kColumn0, {"6H"}}, {kColumn0 + 1, {"7D"}}}, "6H", kColumn0 + 1, false},
      {"red six on a black eight", {{kColumn0, {"6H"}}, {kColumn0 + 1, {"8S"}}}, "6H", kColumn0 + 1, false},
      {"any card into an empty column", {{kColumn0, {"9S", "QH"}}}, "QH", kColumn0 + 1, true},
      {"two of clubs on the ace of clubs", {{kColumn0, {"2C"}}, {kFoundation0, {"AC"}}}, "2C", kFoundation0, true},
      {"two of spades on the ace of clubs", {{kColumn0, {"2S"}}, {kFoundation0, {"AC"}}}, "2S", kFoundation0, false},
      {"a covered two to the foundation",
       {{kColumn0, {"2C", "AH"}}, {kFoundation0, {"AC"}}},
       "2C",
       kFoundation0,
       false},
      {"an ace to an empty foundation", {{kColumn0, {"AD"}}}, "AD", kFoundation0 + 2, true},
      {"a top card into an empty cell", {{kColumn0, {"KS"}}}, "KS", kCell0 + 1, true},
      {"a card into a taken cell", {{kColumn0, {"KS"}}, {kCell0, {"QD"}}}, "KS", kCell0, false},
      {"a run into a cell", {{kColumn0, {"8S", "7H"}}}, "8S", kCell0, false},
  };
  for (const Case& each : cases) {
    // A new table for each case keeps piles and recorded sounds from carrying over.
    FreecellTable table;
    table.Arrange(each.piles);
    const Card* card = table.card(each.card);
    // Read before the drag, since GetDeck names the new pile once the card has moved.
    const Deck* from = card->GetDeck();
    table.Drag(each.card, each.target);
    // Compares where the card really ended up, so one check serves both outcomes; a refused card
    // must also be back in the pile it came from.
    EXPECT_EQ(card->GetDeck() == &table.pile(each.target), each.moves) << each.what;
    if (!each.moves) {
      EXPECT_EQ(card->GetDeck(), from) << each.what;
      ASSERT_FALSE(table.audio.Played.empty()) << each.what;
      EXPECT_EQ(table.audio.Played.back(), AudioType::Error) << each.what;
    }
  }
}

TEST(FreecellDrops, AFoundationMoveScoresAHundredAndAColumnMoveNothing) {
  FreecellTable table;
  // AC lies on 2C, so the foundation move has to come first; it also frees 2C to go onto the red
  // three.
  table.Arrange({{kColumn0, {"2C", "AC"}}, {kColumn0 + 1, {"3D"}}});
  ASSERT_TRUE(table.Drag("AC", kFoundation0));
  EXPECT_EQ(table.Score(), 100);
  EXPECT_EQ(table.audio.Played.back(), AudioType::MoveToAce);
  ASSERT_TRUE(table.Drag("2C", kColumn0 + 1));
  EXPECT_EQ(table.Score(), 100);
  EXPECT_EQ(table.Pile(kColumn0 + 1), "3D 2C");
}

TEST(FreecellSuperMoves, CountFreeCellsAndEmptyColumnsButNotAnEmptyTarget) {
  FreecellTable table;
  // Two cells taken, two empty; columns 0-6 hold cards, column 7 is empty.
  std::map<int, std::vector<std::string>> piles = {{kCell0, {"KD"}}, {kCell0 + 1, {"KC"}}};
  const char* fillers[] = {"2S", "2H", "2C", "2D", "3S", "3H", "3C"};
  for (int c = 0; c < 6; ++c) piles[kColumn0 + c] = {fillers[c]};
  // One descending run in alternating colours, so a drag from 9C carries four cards and one from
  // 8D carries three.
  piles[kColumn0 + 6] = {"9C", "8D", "7S", "6H"};
  table.Arrange(piles);
  const FreecellCardLogic& logic = table.logic();
  const Deck& emptyColumn = table.pile(kColumn0 + 7);
  // Two empty cells and one empty column: (2 + 1) * 2 = 6.
  EXPECT_EQ(logic.GetSuperMovesAmount(), 6);
  // The empty column is now the target and cannot help to carry the run: (2 + 1) * 1 = 3.
  EXPECT_EQ(logic.GetSuperMovesAmount(emptyColumn), 3);
  EXPECT_EQ(logic.GetSuperMovesAmount(table.pile(kColumn0)), 6);

  // A run of four cannot be carried into the empty column, a run of three can.
  EXPECT_FALSE(table.Drag("9C", kColumn0 + 7));
  EXPECT_EQ(table.audio.Played.back(), AudioType::Error);
  EXPECT_TRUE(table.Drag("8D", kColumn0 + 7));
  EXPECT_EQ(table.Pile(kColumn0 + 7), "8D 7S 6H");
}

TEST(FreecellSuperMoves, WithoutFreeSpaceOnlySingleCardsMove) {
  FreecellTable table;
  table.Arrange(NoFreeSpace());
  // No empty cell and no empty column: (0 + 1) * 1 = 1.
  EXPECT_EQ(table.logic().GetSuperMovesAmount(), 1);
  // 5C onto 6H is right in colour and rank; what stops it is the 4D on top, which makes it a run
  // of two.
  EXPECT_FALSE(table.Drag("5C", kColumn0 + 7));
  EXPECT_TRUE(table.Drag("4D", kColumn0 + 5));
}

TEST(FreecellSettings, OneCellHidesTheOthersFromMovesAndTheCount) {
  FreecellTable table({.settings = {.cells = 1}});
  FreecellCardLogic& logic = table.logic();
  // AllDeckArray holds 4 foundations, 8 columns and the 1 cell in play, while FreecellDeckArray
  // still has all four cells, three of them inactive.
  ASSERT_EQ(logic.AllDeckArray.size(), 13u);
  EXPECT_TRUE(logic.FreecellDeckArray[0]->sceneObject().activeSelf());
  for (int i = 1; i < 4; ++i)
    EXPECT_FALSE(logic.FreecellDeckArray[static_cast<std::size_t>(i)]->sceneObject().activeSelf());
  table.Arrange({{kColumn0, {"KS"}}});
  // Seven empty columns and one empty cell.
  EXPECT_EQ(logic.GetSuperMovesAmount(), 2 << 7);
  // KS is the only card in play, so a single hint to a cell means that the hidden cells were not
  // offered as targets.
  int toCells = 0;
  for (const Model::HintElement& hint : table.hints().Hints) {
    EXPECT_TRUE(hint.DestinationDeck->sceneObject().activeSelf());
    toCells += hint.DestinationDeck->Type == DeckType::DECK_TYPE_FREECELL ? 1 : 0;
  }
  EXPECT_EQ(toCells, 1);
}

TEST(FreecellSettings, ChoicesWaitForTheNextGameAndEasyLocksFourCells) {
  FreecellTable table;
  FreecellCardLogic& logic = table.logic();
  // The toggle changes the pending choice; the running game keeps its four cells.
  logic.ChangeFreecellAmountTypeByToggle(FreecellAmountType::TwoFreeCell);
  EXPECT_EQ(logic.TempFreecellAmountType(), FreecellAmountType::TwoFreeCell);
  EXPECT_EQ(logic.CurrentFreecellAmountType, FreecellAmountType::FourFreeCell);
  // Easy overrides the two cells chosen just before and puts the pending amount back to four.
  logic.ChangeFreecellDifficultyTypeByToggle(FreecellDifficultyType::Easy);
  EXPECT_EQ(logic.TempFreecellAmountType(), FreecellAmountType::FourFreeCell);
  EXPECT_EQ(logic.TempFreecellDifficulty(), FreecellDifficultyType::Easy);
  EXPECT_EQ(logic.AllDeckArray.size(), 16u);
  // Here the pending choices become the current ones, difficulty and cell amount together.
  logic.OnNewGameStart();
  EXPECT_EQ(logic.CurrentDifficultyType, FreecellDifficultyType::Easy);
  EXPECT_EQ(logic.CurrentFreecellAmountType, FreecellAmountType::FourFreeCell);
  EXPECT_EQ(logic.AllDeckArray.size(), 16u);
}

TEST(FreecellEasyDeal, BringsLowCardsForwardWithinItsBudget) {
  // A king first and a five last: the first step swaps them.
  std::vector<int> order(52);
  for (int i = 0; i < 52; ++i) order[static_cast<std::size_t>(i)] = i;
  // A card number modulo 13 gives the rank, from 0 for an ace to 12 for a king, so 12 is a king
  // and 4 a five. The two swaps put them at the ends, and 0 and 51 take their old places.
  std::swap(order[0], order[12]);
  std::swap(order[51], order[4]);
  ASSERT_EQ(order[0], 12);
  ASSERT_EQ(order[51], 4);
  std::vector<int> once = order;
  // A budget of one pays for the five and stops before the swap; two swap.
  FreecellCardLogic::BringLowCardsForward(once, 1);
  EXPECT_EQ(once, order);
  // The call before left the order unchanged, so this one starts from the same deal.
  FreecellCardLogic::BringLowCardsForward(once, 2);
  EXPECT_EQ(once[0], 4);
  EXPECT_EQ(once[51], 12);

  // With the whole budget the order stays a permutation, low cards gather
  // at the front, and nothing moves for a budget of 0.
  std::vector<int> full = order;
  FreecellCardLogic::BringLowCardsForward(full, 25);
  std::vector<int> sorted = full;
  // Sorting must give 0 to 51 again; a lost or doubled card would break the sequence.
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < 52; ++i) EXPECT_EQ(sorted[static_cast<std::size_t>(i)], i);
  int lowInFront = 0;
  // Remainders 0 to 5 are ace to six. The starting order has five of them in its first 13 places
  // (1, 2, 3, 5 and 0), so more than eight takes real gathering.
  for (int i = 0; i < 13; ++i) lowInFront += full[static_cast<std::size_t>(i)] % 13 <= 5 ? 1 : 0;
  EXPECT_GT(lowInFront, 8);
  std::vector<int> none = order;
  FreecellCardLogic::BringLowCardsForward(none, 0);
  EXPECT_EQ(none, order);
}

TEST(FreecellEasyDeal, TheRunnerDealsTheRearrangedOrder) {
  std::vector<int> deal = Platform::PinnedDeal(3, 52);
  std::vector<int> expected = deal;
  // The test rearranges its own copy with a budget of 25, while the table is given the untouched
  // deal. A match shows that the easy setting applied the same step to it.
  FreecellCardLogic::BringLowCardsForward(expected, 25);
  FreecellTable table({.deal = deal, .settings = {.difficulty = "easy"}});
  EXPECT_EQ(table.logic().CardNumberArray, expected);
  EXPECT_EQ(table.logic().CurrentDifficultyType, FreecellDifficultyType::Easy);
}

}  // namespace
}  // namespace Tessary::Controller::Testing
