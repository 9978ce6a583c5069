// The rules core: table set-up, spacing, deals and their checks, recycling,
// the bookkeeping after a step, the win test, undo states and saved games.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "engine/controller/cards/table_random.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "tests/engine/mini_table.h"
#include "tests/engine/table_fakes.h"

namespace Tessary::Controller::Testing {
namespace {

using Model::Enum::DeckType;
using Platform::Ref;

// Goes by card object and not by pile, so it shows which number each object was given, wherever
// the card lies.
std::vector<int> ShownNumbers(const MiniTable& table) {
  std::vector<int> shown;
  for (const MiniCard* card : table.cards) shown.push_back(card->CardNumber);
  return shown;
}

// Takes a copy because it sorts. Sorted, the numbers must be 0, 1, 2 and so on, so a duplicate, a
// gap or a negative number fails. An empty list passes, so check the size as well where that
// matters.
bool IsPermutation(std::vector<int> numbers) {
  std::sort(numbers.begin(), numbers.end());
  for (std::size_t i = 0; i < numbers.size(); ++i)
    if (numbers[i] != static_cast<int>(i)) return false;
  return true;
}

// Counts over every pile of the table; 52 after a deal means that no card was left out, and 0 that
// nothing was dealt.
int CardsOnPiles(const MiniTable& table) {
  int count = 0;
  for (const Ref<Deck>& pile : table.logic->AllDeckArray) count += pile->CardsCount();
  return count;
}

TEST(CardLogicTest, PilesAreNumberedFoundationsColumnsWasteStock) {
  // Four foundations, seven columns, the waste and the stock make 13 piles: foundations take 0 to
  // 3, columns 4 to 10, the waste 11 and the stock 12. The numbers must match the positions in the
  // array.
  MiniTable table({.columns = 7, .deal = MiniTable::IdentityDeal(52)});
  table.Open();
  const auto& piles = table.logic->AllDeckArray;
  ASSERT_EQ(piles.size(), 13u);
  for (int i = 0; i < 13; ++i) EXPECT_EQ(piles[static_cast<std::size_t>(i)]->DeckNum, i);
  EXPECT_EQ(piles[0]->Type, DeckType::DECK_TYPE_ACE);
  EXPECT_EQ(piles[3].Get(), table.foundations[3]);
  EXPECT_EQ(piles[4]->Type, DeckType::DECK_TYPE_BOTTOM);
  EXPECT_EQ(piles[10].Get(), table.columns[6]);
  EXPECT_EQ(table.waste->DeckNum, 11);
  EXPECT_EQ(table.waste->Type, DeckType::DECK_TYPE_WASTE);
  EXPECT_EQ(table.stock->DeckNum, 12);
  EXPECT_EQ(table.stock->Type, DeckType::DECK_TYPE_PACK);
}

TEST(CardLogicTest, InitialisationAdoptsEveryCardAndEmptiesTheUndoStack) {
  FakeUndo undo;
  MiniTable table({.deal = MiniTable::IdentityDeal(52)});
  // Attached before Open, because opening the table is what initialises it and resets the undo
  // stack.
  table.logic->UndoPerformerComponent = undo;
  table.Open();
  EXPECT_EQ(undo.Resets, 1);
  for (const MiniCard* card : table.cards) {
    EXPECT_EQ(card->sceneObject().parent(), &table.logic->sceneObject());
    EXPECT_EQ(card->CardLogicComponent.Get(), table.logic);
  }
}

TEST(CardLogicTest, TheDealPutsEveryCardOnAPileInDealOrder) {
  std::vector<int> deal = MiniTable::IdentityDeal(52);
  // Reversed so that object and number differ: object i shows 51 - i. With the identity order, a
  // deal that ignored the list could pass unnoticed.
  std::reverse(deal.begin(), deal.end());
  MiniTable table({.deal = deal});
  table.Open();
  EXPECT_EQ(ShownNumbers(table), deal);
  EXPECT_TRUE(table.logic->IsGameStarted);
  EXPECT_EQ(table.logic->DealCount(), 1);
  EXPECT_EQ(CardsOnPiles(table), 52);
  // Column c holds c + 1 cards from the stock's top; card object 0 stays lowest in the stock.
  EXPECT_EQ(table.columns[0]->GetTopCard(), table.cards[51]);
  EXPECT_EQ(table.columns[2]->CardsCount(), 3);
  EXPECT_EQ(table.stock->CardsArray.front().Get(), table.cards[0]);
}

TEST(CardLogicTest, ReplayDealsTheSameNumbersIntoTheSameObjects) {
  // A fixed seed makes the random deals the same on each run, and with them the comparison of two
  // orders at the end.
  TableRandom::Seed(7);
  MiniTable table;
  table.Open();
  const std::vector<int> first = ShownNumbers(table);
  EXPECT_TRUE(IsPermutation(first));
  // Two draws put cards on the waste, so the replay has to gather cards from a table in play and
  // not from an untouched one.
  table.logic->OnClickPack();
  table.logic->OnClickPack();

  // True deals the stored order again and false makes a new one. Both gather all cards first and
  // count as a deal.
  ASSERT_TRUE(table.logic->Shuffle(true).ok());
  EXPECT_EQ(ShownNumbers(table), first);
  EXPECT_EQ(table.waste->CardsCount(), 0);
  EXPECT_EQ(CardsOnPiles(table), 52);
  EXPECT_EQ(table.logic->DealCount(), 2);

  ASSERT_TRUE(table.logic->Shuffle(false).ok());
  EXPECT_TRUE(IsPermutation(ShownNumbers(table)));
  EXPECT_NE(ShownNumbers(table), first);
}

TEST(CardLogicTest, RandomDealOrdersArePermutations) {
  // The table is not opened: making an order needs the card count alone, here 26 instead of a full
  // pack.
  MiniTable table({.cardNums = 26});
  TableRandom::Seed(11);
  // All 50 rounds draw on from one seed, so they test different orders and a failure can be
  // repeated.
  for (int round = 0; round < 50; ++round) {
    ASSERT_TRUE(table.logic->GenerateRandomCardNums().ok());
    ASSERT_EQ(table.logic->CardNumberArray.size(), 26u);
    EXPECT_TRUE(IsPermutation(table.logic->CardNumberArray)) << round;
  }
}

TEST(CardLogicTest, AnOutsideDealIsCheckedBeforeItIsDealt) {
  struct Case {
    const char* what;
    std::vector<int> deal;
    const char* logged;
  };
  std::vector<int> duplicate = MiniTable::IdentityDeal(52);
  // Position 40 held 40, so 7 now appears twice and 40 is missing, while the length is still
  // right. The message names both positions.
  duplicate[40] = 7;
  std::vector<int> outOfRange = MiniTable::IdentityDeal(52);
  // Valid numbers run from 0 to 51, so 52 is the first one too high.
  outOfRange[3] = 52;
  std::vector<int> negative = MiniTable::IdentityDeal(52);
  negative[0] = -1;
  const std::vector<Case> cases = {
      {"short", MiniTable::IdentityDeal(51), "51 card numbers, expected 52"},
      {"long", MiniTable::IdentityDeal(53), "53 card numbers, expected 52"},
      {"duplicate", duplicate, "card number 7 at positions 7 and 40"},
      {"out of range", outOfRange, "card number 52 at position 3 is out of range"},
      {"negative", negative, "card number -1 at position 0 is out of range"},
  };
  for (const Case& c : cases) {
    // The capture starts before the table is opened, since the refusal is logged during Open.
    Platform::ScopedLogCapture log;
    MiniTable table({.deal = c.deal});
    table.Open();
    EXPECT_TRUE(log.Contains(std::string("deal refused: ") + c.logged)) << c.what << ": " << log.Joined();
    // A refusal leaves nothing half done: no game, no deal counted and no card on a pile. The
    // refused list is not kept as the current order either, so a replay cannot pick it up.
    EXPECT_FALSE(table.logic->IsGameStarted) << c.what;
    EXPECT_EQ(table.logic->DealCount(), 0) << c.what;
    EXPECT_EQ(CardsOnPiles(table), 0) << c.what;
    EXPECT_NE(table.logic->CardNumberArray, c.deal) << c.what;
  }
}

TEST(CardLogicTest, ARefusedDealEndsTheGameInPlayAndKeepsTheLastGoodOrder) {
  MiniTable table({.deal = MiniTable::IdentityDeal(52)});
  table.Open();
  ASSERT_TRUE(table.logic->IsGameStarted);
  // Ten numbers for 52 cards are refused on length, this time while a game is in play.
  table.logic->OutsideDeal = MiniTable::IdentityDeal(10);
  Platform::ScopedLogCapture log;
  // The old game is not kept: the piles are emptied and the game ends although no new deal
  // follows. What survives is the last order that was accepted.
  EXPECT_FALSE(table.logic->Shuffle(false).ok());
  EXPECT_FALSE(table.logic->IsGameStarted);
  EXPECT_EQ(CardsOnPiles(table), 0);
  EXPECT_EQ(table.logic->CardNumberArray, MiniTable::IdentityDeal(52));
  // The outside deal still holds the ten numbers. A replay goes by the stored order and does not
  // look at it, so it succeeds.
  ASSERT_TRUE(table.logic->Shuffle(true).ok());
  EXPECT_EQ(ShownNumbers(table), MiniTable::IdentityDeal(52));
}

TEST(CardLogicTest, TheTripeaksModeDealsTheMatchRecordWhenTheTutorialIsOff) {
  std::vector<int> balls = MiniTable::IdentityDeal(52);
  // Moves the first five numbers to the end, so the order starts with 5. That tells it apart from
  // the identity deal and is the number the log check below looks for.
  std::rotate(balls.begin(), balls.begin() + 5, balls.end());
  {
    MiniTable table;
    table.hall.Tripeaks = true;
    table.hall.HasMatch = true;
    table.hall.Match.balls = balls;
    // Switched on for the check of the log line that reports the deal.
    table.hall.Debug = true;
    Platform::ScopedLogCapture log;
    table.Open();
    EXPECT_EQ(ShownNumbers(table), balls);
    EXPECT_TRUE(log.Contains("Tripeaks SolitaireData.balls 5"));
  }
  {
    MiniTable table;
    table.hall.Tripeaks = true;
    // The mode is on but no record is set. The table reports it and starts no game; it does not
    // fall back to a random deal.
    Platform::ScopedLogCapture log;
    table.Open();
    EXPECT_TRUE(log.Contains("there is no match record"));
    EXPECT_FALSE(table.logic->IsGameStarted);
  }
  {
    MiniTable table({.deal = MiniTable::IdentityDeal(52)});
    table.hall.Tripeaks = true;
    table.hall.Novice = true;  // the tutorial deals the variant's own order
    table.hall.HasMatch = true;
    table.hall.Match.balls = balls;
    table.Open();
    EXPECT_EQ(ShownNumbers(table), MiniTable::IdentityDeal(52));
  }
}

TEST(CardLogicTest, RecyclingPutsTheFirstDrawnCardOnTopAndScoresNothing) {
  FakeAudio audio;
  TableAudio::Install(audio);
  // Without columns the whole pack goes to the stock, so the draws below meet no other piles.
  MiniTable table({.columns = 0, .deal = MiniTable::IdentityDeal(52)});
  table.Open();
  std::vector<Card*> drawn;
  for (int i = 0; i < 5; ++i) {
    // Noted before the click, because the click moves this card to the waste.
    drawn.push_back(table.stock->GetTopCard());
    table.logic->OnClickPack();
  }
  // Move everything else out of the stock so the recycled cards are alone there.
  while (table.stock->HasCards()) table.stock->Pop();
  // A score other than 0, so that both a bonus and a penalty for recycling would show.
  table.manager->AddScoreValue(40);

  table.logic->MoveFromWasteToPack();
  EXPECT_FALSE(table.waste->HasCards());
  ASSERT_EQ(table.stock->CardsCount(), 5);
  // The end of the array is the top of the stock. drawn[0] must be at index 4 and drawn[4] at
  // index 0, which is the reverse of the order in the waste.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(table.stock->CardsArray[static_cast<std::size_t>(4 - i)].Get(), drawn[static_cast<std::size_t>(i)]);
  for (const Ref<Card>& card : table.stock->CardsArray) EXPECT_EQ(card->CardStatus, 0);
  EXPECT_EQ(table.manager->ScoreCount(), 40);
  EXPECT_EQ(audio.Played.back(), AudioType::MoveToPack);

  table.logic->OnClickPack();  // the next pass draws in the same order
  EXPECT_EQ(table.waste->GetTopCard(), drawn[0]);
}

TEST(CardLogicTest, SpacingFollowsTheOrientationAndCardSize) {
  FakeDeckSize sizes;
  FakeOrientation orientation;
  MiniTable table;
  CardLogic& logic = *table.logic;
  logic.DeckSizeComponent = sizes;
  logic.OrientationComponent = orientation;
  // The portrait list names the open column gap twice and has a zero divider, and a second
  // portrait list follows. These are the cases where the choice of record matters.
  logic.DeckSpacesContainer.Data = {
      {OrientationScreen::Landscape, {{DeckSpacesTypes::DECK_SPACE_VERTICAL_BOTTOM_OPENED, DeckSpaceDividerType::Height, 2.0f}}},
      {OrientationScreen::Portrait,
       {{DeckSpacesTypes::DECK_SPACE_VERTICAL_BOTTOM_OPENED, DeckSpaceDividerType::Height, 4.0f},
        {DeckSpacesTypes::DECK_SPACE_HORIONTAL_WASTE, DeckSpaceDividerType::Width, 5.0f},
        {DeckSpacesTypes::DECK_SPACE_VERTICAL_BOTTOM_OPENED, DeckSpaceDividerType::Height, 8.0f},
        {DeckSpacesTypes::DECK_SPACE_VERTICAL_ACE, DeckSpaceDividerType::Height, 0.0f}}},
      {OrientationScreen::Portrait, {{DeckSpacesTypes::DECK_PACK_VERTICAL, DeckSpaceDividerType::Height, 1.0f}}},
  };
  // A gap is the card's width or height over the divider, times this scale. The waste gap is 200 /
  // 5 * 2 = 80 and the open column gap 400 / 8 * 2 = 100; the earlier record with divider 4 would
  // have given 200.
  sizes.Scale = 2.0f;
  logic.InitializeSpacesDictionary();
  EXPECT_FLOAT_EQ(logic.DeckWidth(), 200.0f);  // the screen is taller than wide: the portrait size
  EXPECT_FLOAT_EQ(logic.DeckHeight(), 400.0f);
  EXPECT_FLOAT_EQ(logic.GetSpaceFromDictionary(DeckSpacesTypes::DECK_SPACE_VERTICAL_BOTTOM_OPENED), 100.0f);  // the later record wins
  EXPECT_FLOAT_EQ(logic.GetSpaceFromDictionary(DeckSpacesTypes::DECK_SPACE_HORIONTAL_WASTE), 80.0f);
  EXPECT_FLOAT_EQ(logic.GetSpaceFromDictionary(DeckSpacesTypes::DECK_SPACE_VERTICAL_ACE), 0.0f);  // a zero divider is skipped
  EXPECT_FLOAT_EQ(logic.GetSpaceFromDictionary(DeckSpacesTypes::DECK_PACK_VERTICAL), 0.0f);  // only the first portrait list counts

  // Both have to change: the orientation picks the list of records, the shape of the screen picks
  // the card size. The spaces are not followed live, so they are computed again after the change.
  orientation.Screen = OrientationScreen::Landscape;
  logic.sceneObject().scene().SetScreenSize({2208.0f, 1242.0f});
  logic.InitializeSpacesDictionary();
  EXPECT_FLOAT_EQ(logic.DeckWidth(), 100.0f);
  EXPECT_FLOAT_EQ(logic.GetSpaceFromDictionary(DeckSpacesTypes::DECK_SPACE_VERTICAL_BOTTOM_OPENED), 150.0f);

  orientation.Screen.reset();  // no orientation record in force: every gap is 0
  logic.InitializeSpacesDictionary();
  // The landscape gaps from the call before must not linger; the dictionary is emptied even though
  // there is nothing to fill it with.
  EXPECT_TRUE(logic.SpacesDict.empty());
  // The opposite case: an orientation is in force but there are no records for it, and a gap that
  // is not found reads as 0.
  logic.DeckSpacesContainer.Data.clear();
  orientation.Screen = OrientationScreen::Portrait;
  logic.InitializeSpacesDictionary();
  EXPECT_FLOAT_EQ(logic.GetSpaceFromDictionary(DeckSpacesTypes::DECK_SPACE_VERTICAL_BOTTOM_OPENED), 0.0f);
}

TEST(CardLogicTest, EachStepCountsSearchesAgainAndTestsForTheWin) {
  FakeHints hints;
  FakeAutoComplete autoComplete;
  MiniTable table({.deal = MiniTable::IdentityDeal(52)});
  table.logic->HintManagerComponent = hints;
  table.logic->AutoCompleteComponent = autoComplete;
  table.Open();
  EXPECT_FALSE(hints.WasUsed);  // cleared by the deal
  EXPECT_EQ(hints.DragSearches, 1);

  table.logic->ActionAfterEachStep();
  EXPECT_EQ(table.manager->StepCount(), 1);
  EXPECT_EQ(hints.DragSearches, 2);
  // While completion runs, a step is still counted, but the search for draggable cards gives way
  // to the search for the next completion move. So one counter stays at 2 and the other goes to 1.
  autoComplete.Active = true;
  table.logic->ActionAfterEachStep();
  EXPECT_EQ(table.manager->StepCount(), 2);
  EXPECT_EQ(hints.DragSearches, 2);
  EXPECT_EQ(hints.AutoCompleteSearches, 1);

  table.root->SetActive(false);  // hiding the table stops a running glide
  EXPECT_EQ(hints.Resets, 1);
}

TEST(CardLogicTest, TheFourthFoundationsThirteenthCardWins) {
  TableEvents events;
  MiniTable table({.columns = 1, .deal = MiniTable::IdentityDeal(52)});
  table.Open();
  for (const Ref<Deck>& pile : table.logic->AllDeckArray) pile->Clear();
  // Three complete foundations and the diamonds up to the queen; the king waits on the column.
  for (int suit = 0; suit < 4; ++suit)
    for (int rank = 0; rank < 13; ++rank) {
      // The identity deal lets the index stand for the card: suit * 13 + rank, with the ace as
      // rank 0. The king held back is 3 * 13 + 12 = 51.
      MiniCard& card = *table.cards[static_cast<std::size_t>(suit * 13 + rank)];
      if (suit == 3 && rank == 12)
        table.columns[0]->PushCard(card, true, 1);
      else
        table.foundations[static_cast<std::size_t>(suit)]->PushCard(card, true, 1);
    }
  // With 51 cards on the foundations the test must not report a win, though three of them are
  // complete.
  table.logic->CheckWinGame();
  EXPECT_TRUE(table.logic->IsGameStarted);
  EXPECT_EQ(events.Count("submit"), 0);

  // The win is not asked for here: the move finishes as a step, and the step runs the win test.
  // The game stops and the score is submitted once.
  ASSERT_TRUE(table.logic->Move(*table.columns[0], 1, *table.foundations[3]));
  EXPECT_FALSE(table.logic->IsGameStarted);
  EXPECT_EQ(events.Count("submit"), 1);
  EXPECT_TRUE(table.manager->HasMatchEnded());
}

TEST(CardLogicTest, UndoStatesAndSavedGamesCarryTheTable) {
  FakeUndo undo;
  MiniTable table({.deal = MiniTable::IdentityDeal(52)});
  table.logic->UndoPerformerComponent = undo;
  table.Open();
  // A draw from the stock stores one undo state, marked false, hands over every pile of the table
  // and refreshes the undo button once.
  table.logic->OnClickPack();
  EXPECT_EQ(undo.States, (std::vector<bool>{false}));
  EXPECT_EQ(undo.LastPileCount, table.logic->AllDeckArray.size());
  EXPECT_EQ(undo.ButtonRefreshes, 1);

  table.manager->AddScoreValue(120);
  // With true it adds a state marked true and writes a saved game; the plain state from the draw
  // above wrote none. The save carries the one step of the draw and the 120 points just added.
  table.logic->SaveGameState(true);
  EXPECT_EQ(undo.States, (std::vector<bool>{false, true}));
  ASSERT_EQ(undo.Saves.size(), 1u);
  EXPECT_EQ(undo.Saves[0].time, 300);
  EXPECT_EQ(undo.Saves[0].steps, 1);
  EXPECT_EQ(undo.Saves[0].score, 120);
}

}  // namespace
}  // namespace Tessary::Controller::Testing
