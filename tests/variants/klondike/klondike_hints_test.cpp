// The Klondike move search in its order, the idle moves kept from
// completion, the hint button's glide and cycle, and tap-to-place.

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "tests/variants/klondike/klondike_table.h"

namespace Tessary::Controller::Testing {
namespace {

// "AS>0" for each move of the list (of the named cards only, when given):
// card and destination pile. The deals of these tests fill the piles they
// do not describe, so other cards may have moves too.
std::vector<std::string> Moves(const std::vector<Model::HintElement>& hints, std::vector<std::string> only = {}) {
  std::vector<std::string> moves;
  for (const Model::HintElement& hint : hints) {
    const std::string card = CardName(hint.HintCard->CardNumber);
    if (!only.empty() && std::find(only.begin(), only.end(), card) == only.end()) continue;
    moves.push_back(card + ">" + std::to_string(hint.DestinationDeck->DeckNum));
  }
  return moves;
}

bool Contains(const std::vector<std::string>& moves, const std::string& move) {
  return std::find(moves.begin(), moves.end(), move) != moves.end();
}

TEST(KlondikeHints, MovesComeByCardObjectThenDestinationFoundationsFirstAndNeverFromAFoundation) {
  // The waste's ace (a low card object) can go to any foundation or onto
  // the red two; the column's queen onto the king.
  KlondikeTable table(Deal{}.Column(0, {"2H"}).Column(1, {"9C", "KS"}).Column(2, {"9D", "8C", "QH"})
                          .StockDrawOrder({"AS"}),
                      {.rule = "one"});
  table.TapStock();
  EXPECT_EQ(Moves(table.hints().Hints, {"AS", "QH"}),
            (std::vector<std::string>{"AS>0", "AS>1", "AS>2", "AS>3", "AS>4", "QH>5"}));
  // Once the ace is up, taking it back down is legal but never hinted.
  ASSERT_TRUE(table.Drag("AS", kFoundation0));
  EXPECT_TRUE(table.logic().AllDeckArray[kColumn0]->AcceptCard(*table.card("AS")));
  EXPECT_EQ(Moves(table.hints().Hints, {"AS", "QH"}), (std::vector<std::string>{"QH>5"}));
}

TEST(KlondikeHints, ALoneKingMovingToAnotherEmptyColumnIsHintedButNotOfferedToCompletion) {
  KlondikeTable table(Deal{}.Column(0, {"AS"}).Column(1, {"AH", "2S"}).Column(2, {"9D", "8C", "KC"}));
  ASSERT_TRUE(table.Drag("AS", kFoundation0));
  ASSERT_TRUE(table.Drag("2S", kFoundation0));
  ASSERT_TRUE(table.Drag("AH", kFoundation0 + 1));
  // With cards below it the king's move to an empty column is useful.
  EXPECT_TRUE(Contains(Moves(table.hints().AutoCompleteHints), "KC>4"));
  ASSERT_TRUE(table.Drag("KC", kColumn0));
  const std::vector<std::string> hints = Moves(table.hints().Hints);
  EXPECT_TRUE(Contains(hints, "KC>5"));
  EXPECT_FALSE(Contains(Moves(table.hints().AutoCompleteHints), "KC>5"));
}

TEST(KlondikeHints, AKingAloneOnTheWasteGoingToAnEmptyColumnIsUseful) {
  KlondikeTable table(Deal{}.Column(0, {"AS"}).StockDrawOrder({"KD"}), {.rule = "one"});
  ASSERT_TRUE(table.Drag("AS", kFoundation0));
  table.TapStock();
  ASSERT_EQ(table.pile(kWaste).CardsCount(), 1);
  EXPECT_TRUE(Contains(Moves(table.hints().AutoCompleteHints), "KD>4"));
}

TEST(KlondikeHints, ACardMovedOntoTheEquivalentOfTheCardItLeavesIsIdleUnlessFromTheWaste) {
  // 5H lies on 6S; 6C tops another column: 5H onto 6C changes nothing.
  KlondikeTable table(Deal{}.Column(0, {"6S"}).Column(1, {"9C", "5H"}).Column(2, {"9D", "8C", "6C"}));
  ASSERT_TRUE(table.Drag("5H", kColumn0));
  EXPECT_TRUE(Contains(Moves(table.hints().Hints), "5H>6"));
  EXPECT_FALSE(Contains(Moves(table.hints().AutoCompleteHints), "5H>6"));
}

TEST(KlondikeHints, TheHintButtonGlidesACardThereAndBackAndShowsTheNextMoveOnTheNextPress) {
  // Every column described, so the two queens have the only moves.
  KlondikeTable table(Deal{}
                          .Column(0, {"KS"})
                          .Column(1, {"9C", "QH"})
                          .Column(2, {"9D", "8C", "QD"})
                          .Column(3, {"AS", "AH", "AC", "10S"})
                          .Column(4, {"AD", "2S", "2H", "2C", "10H"})
                          .Column(5, {"2D", "3S", "3H", "3C", "3D", "10C"})
                          .Column(6, {"4S", "4H", "4C", "4D", "5S", "5H", "10D"}),
                      {.instant = false});
  ASSERT_EQ(Moves(table.hints().Hints), (std::vector<std::string>{"QD>4", "QH>4"}));
  Card& queen = *table.card("QD");
  // The glide lays the card's pile out first and remembers the card's
  // drawing order from there.
  table.pile(kColumn0 + 2).UpdateCardsPosition(false);
  const Platform::Vector3 before = queen.transform().position();
  const int order = queen.sceneObject().GetSiblingIndex();
  table.audio.Played.clear();
  table.hints().HintButtonAction();
  EXPECT_EQ(table.audio.Played, std::vector<AudioType>{AudioType::Hint});
  EXPECT_TRUE(table.hints().IsHintProcess());
  // A second press while the glide runs is refused.
  table.hints().HintButtonAction();
  EXPECT_EQ(table.audio.Played.back(), AudioType::Error);
  table.session().Settle();
  EXPECT_FALSE(table.hints().IsHintProcess());
  EXPECT_EQ(queen.transform().position(), before);
  EXPECT_EQ(queen.sceneObject().GetSiblingIndex(), order);
  EXPECT_EQ(table.Pile(kColumn0 + 2), "[9D] [8C] QD");
  EXPECT_EQ(table.hints().CurrentHintIndex, 1);
  table.hints().HintButtonAction();
  table.session().Settle();
  EXPECT_EQ(table.hints().CurrentHintIndex, 0);  // back to the first after the last
}

TEST(KlondikeTapToPlace, ATappedCardGoesToItsFirstDestinationFoundationsBeforeColumns) {
  KlondikeTable table(Deal{}.Column(0, {"2H"}).Column(1, {"9C", "2D"}).StockDrawOrder({"AS"}),
                      {.rule = "one"});
  table.TapStock();
  table.Tap("AS");
  EXPECT_EQ(table.Pile(kFoundation0), "AS");
  EXPECT_EQ(table.Score(), 100);
  // Without a foundation move the column one is taken.
  table.Tap("2D");  // no diamond ace is up: nothing takes the two
  EXPECT_EQ(table.Pile(kColumn0 + 1), "[9C] 2D");
}

TEST(KlondikeTapToPlace, ADraggableCardWithNoMoveShakesAndSoundsAnError) {
  KlondikeTable table(Deal{}.Column(0, {"5S"}), {.instant = false});
  Card& five = *table.card("5S");
  ASSERT_FALSE(table.hints().IsHasHintForCard(five));
  table.audio.Played.clear();
  Platform::PointerEventData event;
  five.OnPointerClick(event);
  EXPECT_EQ(table.audio.Played, std::vector<AudioType>{AudioType::Error});
  table.Seconds(0.1);
  EXPECT_NE(five.transform().localEulerAngles().z, 0.0f);  // mid-shake
  table.session().Settle();
  EXPECT_EQ(five.transform().localEulerAngles().z, 0.0f);
  EXPECT_EQ(table.Pile(kColumn0), "5S");
}

TEST(KlondikeTapToPlace, AFaceDownCardSoundsAnErrorAndIsNamedInAWarningWhenOtherMovesExist) {
  KlondikeTable table(Deal{}.Column(0, {"KS"}).Column(1, {"9C", "QH"}));
  Platform::ScopedLogCapture log;
  table.audio.Played.clear();
  table.Tap("9C");
  EXPECT_EQ(table.audio.Played, std::vector<AudioType>{AudioType::Error});
  EXPECT_TRUE(log.Contains("After double tap! This Card: " + std::to_string(CardId("9C")) +
                           " is not available for complete to ace pack."));
  EXPECT_EQ(table.Pile(kColumn0 + 1), "[9C] QH");
  EXPECT_FALSE(table.card("9C")->IsDraggable);
}

}  // namespace
}  // namespace Tessary::Controller::Testing
