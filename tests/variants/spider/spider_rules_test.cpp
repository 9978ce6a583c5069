// Spider's suits, deal, runs, drops, completed suits and the stock.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/model/public.h"
#include "platform/core/pinned_deal.h"
#include "tests/variants/spider/spider_table.h"
#include "variants/spider/spider_card.h"

namespace Tessary::Controller::Testing {
namespace {

using Model::Enum::SpiderSuitsType;

// The expected faces follow from blocks of 13 numbers: the remainder plus one is the rank, and the
// block number modulo the suit count is the type. Card 77 with two suits is in block 5 with
// remainder 12, so type 1 and rank 13. Card 90 with four suits is in block 6, so type 2. Colour is
// 1 for types 1 and 3, otherwise 0.
TEST(SpiderSuits, CardNumbersShowTheSuitsOfTheSetting) {
  struct Case {
    SpiderSuitsType suits;
    int cardNumber;
    int type;
    int number;
    int colour;
  };
  const std::vector<Case> cases = {
      {SpiderSuitsType::OneSuit, 0, 0, 1, 0},    {SpiderSuitsType::OneSuit, 13, 0, 1, 0},
      {SpiderSuitsType::OneSuit, 26, 0, 1, 0},   {SpiderSuitsType::OneSuit, 103, 0, 13, 0},
      {SpiderSuitsType::TwoSuits, 13, 1, 1, 1},  {SpiderSuitsType::TwoSuits, 26, 0, 1, 0},
      {SpiderSuitsType::TwoSuits, 77, 1, 13, 1}, {SpiderSuitsType::FourSuits, 52, 0, 1, 0},
      {SpiderSuitsType::FourSuits, 39, 3, 1, 1}, {SpiderSuitsType::FourSuits, 90, 2, 13, 0},
      {SpiderSuitsType::FourSuits, 65, 1, 1, 1},
  };
  for (const Case& each : cases) {
    const CardFace face = SpiderCardFace(each.cardNumber, each.suits);
    EXPECT_EQ(face.CardType, each.type) << each.cardNumber;
    EXPECT_EQ(face.Number, each.number) << each.cardNumber;
    EXPECT_EQ(face.CardColor, each.colour) << each.cardNumber;
  }
}

TEST(SpiderSuits, TheTableDealsEveryFaceAsOftenAsItsSuitsAllow) {
  struct Case {
    int suits;
    // Indexed by CardType; suits that the setting does not use expect zero.
    std::array<int, 4> cardsOfType;
  };
  // The 104 cards are shared equally: 104 for one suit, 52 each for two, 26 each for four.
  for (const Case& each : {Case{1, {104, 0, 0, 0}}, Case{2, {52, 52, 0, 0}}, Case{4, {26, 26, 26, 26}}}) {
    SpiderTable table({.settings = {.suits = each.suits}});
    std::array<int, 4> counted{};
    std::map<std::pair<int, int>, int> copies;
    for (const Platform::Ref<Card>& card : table.logic().CardsArray) {
      // at() checks the index, so a type outside 0 to 3 throws and fails the test instead of
      // counting past the array.
      ++counted.at(static_cast<std::size_t>(card->CardType));
      ++copies[{card->CardType, card->Number}];
    }
    EXPECT_EQ(counted, each.cardsOfType) << each.suits;
    // The 104 cards are eight sets of 13, so a face occurs 8, 4 or 2 times. The map holds only
    // faces that were dealt, but with the totals above it also shows that no rank is missing: 26
    // cards at 2 copies make 13 faces.
    for (const auto& [face, count] : copies) EXPECT_EQ(count, 8 / each.suits) << each.suits;
  }
}

TEST(SpiderDeal, SixCardsToFourColumnsFiveToSixTopsUpAndFiftyInTheStock) {
  SpiderTable table({.seed = 7});
  for (int c = 0; c < 10; ++c) {
    const SpiderDeck& column = table.pile(kColumn0 + c);
    // Four columns of 6 and six of 5 take 54 cards, which leaves 50 of the 104 for the stock.
    ASSERT_EQ(column.CardsCount(), c < 4 ? 6 : 5) << c;
    for (int k = 0; k < column.CardsCount(); ++k) {
      const Card& card = *column.CardsArray[static_cast<std::size_t>(k)];
      // CardsArray runs from the bottom of a pile to its top, so the last index is the top card.
      // It alone is face up (status 1) and can be dragged.
      const bool top = k == column.CardsCount() - 1;
      EXPECT_EQ(card.CardStatus, top ? 1 : 0) << c << "/" << k;
      EXPECT_EQ(card.IsDraggable, top) << c << "/" << k;
    }
  }
  EXPECT_EQ(table.pile(kStock).CardsCount(), 50);
  for (const Platform::Ref<Card>& card : table.pile(kStock).CardsArray) {
    EXPECT_EQ(card->CardStatus, 0);
    EXPECT_FALSE(card->IsDraggable);
  }
  // Card object 103 is the stock's top, so the deal starts with it.
  EXPECT_EQ(table.pile(kColumn0).CardsArray.front().Get(), table.logic().CardsArray[103].Get());
}

// A run is followed from the top card downward and ends at the first card that breaks it: another
// suit in the first case, a gap in rank between 8H and 6H in the third, a face-down card in the
// fourth. 9H and 8H stay fixed although they are in sequence with each other.
TEST(SpiderRuns, OnlyFaceUpCardsOfTheTopCardsSuitInSequenceMoveTogether) {
  struct Case {
    // Listed from bottom to top; brackets mark a face-down card.
    std::vector<std::string> column;
    std::vector<bool> draggable;
  };
  const std::vector<Case> cases = {
      {{"[9S]", "8S", "7H", "6S"}, {false, false, false, true}},
      {{"[9S]", "8H", "7H", "6H"}, {false, true, true, true}},
      {{"9H", "8H", "6H", "5H"}, {false, false, true, true}},
      {{"[8H]", "7H", "6H"}, {false, true, true}},
      {{"KD"}, {true}},
  };
  SpiderTable table({.settings = {.suits = 4}});
  for (const Case& each : cases) {
    // One table serves all the cases. The count check below also shows that no cards of the
    // previous case were left in the column.
    table.Arrange({{kColumn0, each.column}});
    const SpiderDeck& column = table.pile(kColumn0);
    ASSERT_EQ(column.CardsCount(), static_cast<int>(each.draggable.size()));
    for (std::size_t k = 0; k < each.draggable.size(); ++k)
      EXPECT_EQ(column.CardsArray[k]->IsDraggable, each.draggable[k]) << table.Pile(kColumn0) << " at " << k;
  }
}

TEST(SpiderDrops, AnyCardOneRankLowerOrAnyCardOnAnEmptyColumn) {
  SpiderTable table({.settings = {.suits = 4}});
  // 7H goes onto 8S whatever its suit; the run 7H 6S cannot be picked up
  // as one, only its 6S.
  table.Arrange({{kColumn0, {"8S"}}, {kColumn0 + 1, {"KC", "7H", "6S"}}, {kColumn0 + 2, {"7D"}}});
  EXPECT_FALSE(table.Drag("7H", kColumn0));
  EXPECT_EQ(table.Pile(kColumn0 + 1), "KC 7H 6S");
  // The 6S goes first because it covers the 7H. Once it is gone, the 7H is its column's top card,
  // and the drag refused above succeeds.
  EXPECT_TRUE(table.Drag("6S", kColumn0 + 2));
  EXPECT_TRUE(table.Drag("7H", kColumn0));
  EXPECT_EQ(table.Pile(kColumn0), "8S 7H");
  // Two moves at 20 each; the refused drag neither added nor took anything.
  EXPECT_EQ(table.Score(), 40);
  EXPECT_EQ(table.audio.Played.back(), AudioType::Move);

  // Refused: the wrong rank, and any foundation.
  const int score = table.Score();
  table.Arrange({{kColumn0, {"8S"}}, {kColumn0 + 1, {"6H"}}, {kColumn0 + 2, {"AS"}}});
  // Two ranks lower, where exactly one is needed.
  EXPECT_FALSE(table.Drag("6H", kColumn0));
  EXPECT_EQ(table.audio.Played.back(), AudioType::Error);
  // Even an ace may not be dropped on a foundation by hand: the tests here fill foundations with
  // whole lifted suits.
  EXPECT_FALSE(table.Drag("AS", kFoundation0));
  EXPECT_EQ(table.audio.Played.back(), AudioType::Error);
  EXPECT_EQ(table.Score(), score);
  // An empty column takes any card.
  EXPECT_TRUE(table.Drag("6H", kColumn0 + 5));
  // Column 5 was not named in the arrangement, so it was empty.
  EXPECT_EQ(table.Pile(kColumn0 + 5), "6H");
}

TEST(SpiderCompletedSuit, KingToAceOfOneSuitLiftsToTheFirstEmptyFoundationForAHundred) {
  SpiderTable table({.settings = {.suits = 4}});
  // A face-down 5D with the hearts from king to two on it: twelve of the suit's thirteen cards, so
  // the ace completes it.
  std::vector<std::string> column = {"[5D]"};
  for (const std::string& name : SuitRun(13, 2, 'H')) column.push_back(name);
  // Foundation 0 already holds a suit, so the next one takes this one.
  table.Arrange({{kFoundation0, SuitRun(13, 1, 'S')}, {kColumn0, column}, {kColumn0 + 1, {"AH"}}});
  const int steps = table.Steps();
  ASSERT_TRUE(table.Drag("AH", kColumn0));
  // No brackets, so the lift also turned over the card that lay under the king.
  EXPECT_EQ(table.Pile(kColumn0), "5D");
  // The order is reversed against the column: the ace was on top there and is at the bottom here,
  // with the king on top.
  EXPECT_EQ(table.Pile(kFoundation0 + 1), "AH 2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH KH");
  // 100 for the suit and 20 for the move that completed it.
  EXPECT_EQ(table.Score(), 100 + 20);
  // The move and the lift it sets off count as a single step.
  EXPECT_EQ(table.Steps(), steps + 1);
  EXPECT_TRUE(table.card("5D")->IsDraggable);
  // The foundation shows its top four cards.
  const SpiderDeck& foundation = table.pile(kFoundation0 + 1);
  // Of the indices 0 to 12 those from 9 up stay active, here 10H, JH, QH and KH.
  for (int k = 0; k < 13; ++k)
    EXPECT_EQ(foundation.CardsArray[static_cast<std::size_t>(k)]->sceneObject().activeSelf(), k >= 9) << k;
  const std::vector<AudioType>& played = table.audio.Played;
  // Makes sure the index size() - 2 below exists; on an unsigned size it would otherwise wrap
  // round.
  ASSERT_GE(played.size(), 2u);
  // The sound of the lift comes before the sound of the drop that caused it.
  EXPECT_EQ(played[played.size() - 2], AudioType::MoveToAce);
  EXPECT_EQ(played.back(), AudioType::Move);
}

TEST(SpiderCompletedSuit, AMixedRunOrAnIncompleteOneStays) {
  struct Case {
    const char* what;
    std::vector<std::string> column;
    const char* lastCard;
  };
  std::vector<std::string> mixed = SuitRun(13, 2, 'H');
  // Replaces the 8H at index 5. The ranks still run without a gap, so the suit alone stops the
  // lift.
  mixed[5] = "8S";  // KH QH JH 10H 9H 8S 7H ... 2H
  // A face-down card keeps auto-complete from taking over the table.
  std::vector<std::string> short_ = {"[5D]"};
  // Starts at the queen: eleven hearts down to the two, which with the 5D make twelve cards.
  for (const std::string& name : SuitRun(12, 2, 'H')) short_.push_back(name);
  const std::vector<Case> cases = {{"one card of another suit", mixed, "AH"},
                                   {"no king", short_, "AH"}};
  for (const Case& each : cases) {
    SpiderTable table({.settings = {.suits = 4}});
    table.Arrange({{kColumn0, each.column}, {kColumn0 + 1, {each.lastCard}}});
    ASSERT_TRUE(table.Drag(each.lastCard, kColumn0)) << each.what;
    // Both columns end with 13 cards, the number of a full suit, so a rule that only counted cards
    // would fail here.
    EXPECT_EQ(table.pile(kColumn0).CardsCount(), static_cast<int>(each.column.size()) + 1) << each.what;
    EXPECT_FALSE(table.pile(kFoundation0).HasCards()) << each.what;
    EXPECT_EQ(table.Score(), 20) << each.what;
  }
}

TEST(SpiderCompletedSuit, OneSuitTablesLiftRunsOfTheirOneSuit) {
  // The default table plays with one suit.
  SpiderTable table;
  std::vector<std::string> column = SuitRun(13, 2, 'S');
  // The king under the ace is face down, so the table is not yet all open. It turns up once the
  // ace has left, which the last check sees.
  table.Arrange({{kColumn0, column}, {kColumn0 + 1, {"[KS]", "AS"}}});
  ASSERT_TRUE(table.Drag("AS", kColumn0));
  EXPECT_EQ(table.pile(kFoundation0).CardsCount(), 13);
  EXPECT_FALSE(table.pile(kColumn0).HasCards());
  EXPECT_EQ(table.Pile(kColumn0 + 1), "KS");
}

// The eleven stock cards are dealt from the end of the list: 9D, 9S, 9S, AD, 9H, AS, 2S, 3S, 4S
// and 5C go to columns 0 to 9, and one 5C stays behind. The ace of diamonds meets king to two in
// column 3 and completes the suit.
TEST(SpiderStock, DealsOneCardToEachColumnAndCompletesSuitsItFinishes) {
  SpiderTable table({.settings = {.suits = 4}});
  // Four suits hold each face twice.
  std::map<int, std::vector<std::string>> piles = {
      {kColumn0, {"KC"}},     {kColumn0 + 1, {"KC"}}, {kColumn0 + 2, {"KS"}}, {kColumn0 + 3, SuitRun(13, 2, 'D')},
      {kColumn0 + 4, {"KS"}}, {kColumn0 + 5, {"KH"}}, {kColumn0 + 6, {"KH"}}, {kColumn0 + 7, {"QC"}},
      {kColumn0 + 8, {"QC"}}, {kColumn0 + 9, {"KD"}},
  };
  // The stock's top card goes to column 0, so the ace of diamonds lies
  // fourth from the top.
  piles[kStock] = {"5C", "5C", "4S", "3S", "2S", "AS", "9H", "AD", "9S", "9S", "9D"};
  table.Arrange(piles);
  const int steps = table.Steps();
  table.TapStock();
  EXPECT_EQ(table.Steps(), steps + 1);
  EXPECT_EQ(table.Pile(kColumn0), "KC 9D");
  // The completed suit has left its column empty, and the columns after it still got their cards.
  EXPECT_EQ(table.Pile(kColumn0 + 3), "");
  EXPECT_EQ(table.pile(kFoundation0).CardsCount(), 13);
  EXPECT_EQ(table.Pile(kColumn0 + 9), "KD 5C");
  // The card that was not dealt stays face down.
  EXPECT_EQ(table.Pile(kStock), "[5C]");
  // Only the completed suit scores; the deal itself adds nothing.
  EXPECT_EQ(table.Score(), 100);
  for (int c = 0; c < 10; ++c) {
    // Column 3 is empty after the lift and has no top card to look at.
    if (table.pile(kColumn0 + c).HasCards()) {
      EXPECT_EQ(table.pile(kColumn0 + c).GetTopCard()->CardStatus, 1) << c;
    }
  }
}

// Each case breaks one condition and keeps the other, so it is clear which one refuses the deal. A
// refusal shows as an error sound and nothing else: no step, no card moved, no new undo state.
TEST(SpiderStock, ADealWithAnEmptyColumnOrAnEmptyStockIsRefused) {
  struct Case {
    const char* what;
    bool emptyColumn;
    bool emptyStock;
  };
  for (const Case& each : {Case{"one empty column", true, false}, Case{"an empty stock", false, true}}) {
    SpiderTable table;
    std::map<int, std::vector<std::string>> piles;
    // One suit holds each face eight times.
    for (int c = 0; c < 10; ++c) piles[kColumn0 + c] = {c < 8 ? "KS" : "QS"};
    // A face-down card keeps auto-complete from taking over the table.
    piles[kColumn0] = {"[5S]", "KS"};
    // Erased from the arrangement, column 6 gets no cards.
    if (each.emptyColumn) piles.erase(kColumn0 + 6);
    // Ten cards are enough for a full deal, so the empty column is the one reason left to refuse
    // it.
    if (!each.emptyStock) piles[kStock] = {"2S", "2S", "2S", "2S", "2S", "3S", "3S", "3S", "3S", "3S"};
    table.Arrange(piles);
    const int steps = table.Steps();
    // Counted because a refused deal must not leave an entry that an undo would then take back.
    const std::size_t states = table.undo().StatesData().States.size();
    const int stock = table.pile(kStock).CardsCount();
    // Cleared after the arrangement, so the list holds just what the tap plays.
    table.audio.Played.clear();
    table.TapStock();
    EXPECT_EQ(table.Steps(), steps) << each.what;
    EXPECT_EQ(table.pile(kStock).CardsCount(), stock) << each.what;
    EXPECT_EQ(table.undo().StatesData().States.size(), states) << each.what;
    ASSERT_EQ(table.audio.Played.size(), 1u) << each.what;
    EXPECT_EQ(table.audio.Played.front(), AudioType::Error) << each.what;
  }
}

TEST(SpiderStock, ShowsTheBottomCardAndTheTopCardOfEachDealGroup) {
  struct Case {
    int deals;
    std::vector<int> shown;
  };
  // Groups of ten end at the indices 9, 19, 29 and so on, and index 0 is the bottom card. After
  // two deals 30 cards remain, which shows 0, 9, 19 and 29.
  const std::vector<Case> cases = {
      {0, {0, 9, 19, 29, 39, 49}}, {1, {0, 9, 19, 29, 39}}, {2, {0, 9, 19, 29}}, {3, {0, 9, 19}}, {4, {0, 9}},
  };
  for (const Case& each : cases) {
    SpiderTable table({.seed = 3});
    for (int deal = 0; deal < each.deals; ++deal) table.TapStock();
    const SpiderDeck& stock = table.pile(kStock);
    // Also proves that the deals before it were carried out and not refused.
    ASSERT_EQ(stock.CardsCount(), 50 - 10 * each.deals);
    std::vector<int> shown;
    for (int k = 0; k < stock.CardsCount(); ++k)
      if (stock.CardsArray[static_cast<std::size_t>(k)]->sceneObject().activeSelf()) shown.push_back(k);
    EXPECT_EQ(shown, each.shown) << each.deals;
    // Each deal group lies one gap further left than the one below it.
    const float gap = table.logic().GetSpaceFromDictionary(DeckSpacesTypes::DECK_PACK_HORIZONTAL_RIGHT);
    // With a gap of zero the position check would accept cards lying all in one place.
    ASSERT_GT(gap, 0.0f);
    const float base = stock.CardsArray.front()->transform().position().x;
    // The division drops the remainder: cards 0 to 9 lie at base, 10 to 19 one gap to the left,
    // and card 49 four gaps.
    for (int k = 0; k < stock.CardsCount(); ++k)
      EXPECT_NEAR(stock.CardsArray[static_cast<std::size_t>(k)]->transform().position().x,
                  base - gap * static_cast<float>(k / 10), 0.01f)
          << k;
  }
}

TEST(SpiderStock, ALeftHandedTableFansTheStockByItsOwnGap) {
  SpiderTable table({.seed = 3});
  CardLogic& logic = table.logic();
  logic.OrientationComponent->SetHandOrientation(Model::Enum::HandOrientation::LEFT);
  // The hand is set first and then applied; the positions below are those of the left-handed
  // layout.
  logic.OrientationComponent->SetOrientation();
  const float left = logic.GetSpaceFromDictionary(DeckSpacesTypes::DECK_PACK_HORIZONTAL_LEFT);
  const float right = logic.GetSpaceFromDictionary(DeckSpacesTypes::DECK_PACK_HORIZONTAL_RIGHT);
  ASSERT_GT(left, 0.0f);
  // Only with two different gaps can the test tell which one the stock used.
  ASSERT_NE(left, right);
  const SpiderDeck& stock = table.pile(kStock);
  // The stock moved to the left of the foundations.
  EXPECT_LT(stock.transform().position().x, table.pile(kFoundation0).transform().position().x);
  // Measured from the pile's own position, so the bottom group must also lie exactly on its pile.
  const float base = stock.transform().position().x;
  // Looks at the lowest card of each group: 0, 10, 20, 30 and 40.
  for (int k = 0; k < stock.CardsCount(); k += 10)
    EXPECT_NEAR(stock.CardsArray[static_cast<std::size_t>(k)]->transform().position().x,
                base - left * static_cast<float>(k / 10), 0.01f)
        << k;
}

TEST(SpiderDrops, ACardLetGoOverNoPileGoesBackWithTheErrorSound) {
  SpiderTable table;
  const std::string before = table.Pile(kColumn0);
  // Taken before the drag, while the card is still the column's top.
  Card& top = *table.pile(kColumn0).GetTopCard();
  table.audio.Played.clear();
  // Far below every column.
  EXPECT_FALSE(table.session().DragTo(top, table.pile(kColumn0).transform().position() - Platform::Vector3{0, 1500, 0}));
  // The card needs time to travel back before the column is read.
  table.session().Settle();
  EXPECT_EQ(table.Pile(kColumn0), before);
  // One sound only: the drop fails once and no move sound joins it.
  ASSERT_EQ(table.audio.Played.size(), 1u);
  EXPECT_EQ(table.audio.Played.front(), AudioType::Error);
}

TEST(SpiderSettings, ASuitChoiceWaitsForTheNextNewGame) {
  SpiderTable table({.seed = 5});
  SpiderCardLogic& logic = table.logic();
  // The starting point for what follows: a choice of two suits is then a real change.
  ASSERT_EQ(logic.CurrentSpiderSuitsType, SpiderSuitsType::OneSuit);
  // The toggle changes just the pending choice, which TempSuitsType reports; the setting in force
  // stays as it is.
  logic.ChangeSuitsTypeByToggle(SpiderSuitsType::TwoSuits);
  EXPECT_EQ(logic.CurrentSpiderSuitsType, SpiderSuitsType::OneSuit);
  EXPECT_EQ(logic.TempSuitsType(), SpiderSuitsType::TwoSuits);
  // The table controller's new deal runs no new-game hook: it keeps the
  // running setting, and the toggles show it again.
  ASSERT_TRUE(table.session().NewMatch(Platform::PinnedDeal(6, 104), 6));
  // With one suit in force every card has type 0, so the pending choice did not reach this deal.
  for (const Platform::Ref<Card>& card : logic.CardsArray) ASSERT_EQ(card->CardType, 0);
  EXPECT_EQ(logic.TempSuitsType(), SpiderSuitsType::OneSuit);

  // The new-game hook puts the choice in force for the deal after it.
  logic.ChangeSuitsTypeByToggle(SpiderSuitsType::TwoSuits);
  // Has to come before NewMatch: the hook moves the pending choice into the setting, and the deal
  // after it reads that setting.
  logic.OnNewGameStart();
  EXPECT_EQ(logic.CurrentSpiderSuitsType, SpiderSuitsType::TwoSuits);
  ASSERT_TRUE(table.session().NewMatch(Platform::PinnedDeal(7, 104), 7));
  int hearts = 0;
  for (const Platform::Ref<Card>& card : logic.CardsArray) hearts += card->CardType == 1 ? 1 : 0;
  // Two suits share the 104 cards equally, so half of them have type 1.
  EXPECT_EQ(hearts, 52);

  // Choosing four and then the running two again takes the four back.
  logic.ChangeSuitsTypeByToggle(SpiderSuitsType::FourSuits);
  // Choosing the running setting again still has to replace the pending four suits; if it were
  // ignored, the hook below would put four in force.
  logic.ChangeSuitsTypeByToggle(SpiderSuitsType::TwoSuits);
  logic.OnNewGameStart();
  EXPECT_EQ(logic.CurrentSpiderSuitsType, SpiderSuitsType::TwoSuits);
}

}  // namespace
}  // namespace Tessary::Controller::Testing
