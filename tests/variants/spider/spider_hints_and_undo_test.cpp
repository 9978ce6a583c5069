// Spider's move search, tap-to-place, undo and saved game.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/core/player_prefs.h"
#include "tests/engine/scratch_prefs.h"
#include "tests/variants/spider/spider_table.h"

namespace Tessary::Controller::Testing {
namespace {

using Model::Enum::SpiderSuitsType;

// "8H>9" for a move of 8H onto pile 9, sorted: card-list order follows
// which of a face's copies a position took.
std::vector<std::string> Moves(const std::vector<Model::HintElement>& hints) {
  std::vector<std::string> out;
  for (const Model::HintElement& hint : hints) {
    const Card& card = *hint.HintCard;
    out.push_back(CardName(card.CardType * 13 + card.Number - 1) + ">" + std::to_string(hint.DestinationDeck->DeckNum));
  }
  std::sort(out.begin(), out.end());
  return out;
}

TEST(SpiderHints, ListEveryMoveOntoAColumnAndCompleteOnlyThoseThatGetSomewhere) {
  SpiderTable table({.settings = {.suits = 4}});
  // 8H from 9S onto 9D only shifts it between equal ranks; 5C leaves a
  // face-down card and 4D is its column's last card, so both help; every
  // move into an empty column only parks a card.
  table.Arrange({{kColumn0, {"KC", "9S", "8H"}},
                 {kColumn0 + 1, {"9D"}},
                 {kColumn0 + 2, {"[2C]", "5C"}},
                 {kColumn0 + 3, {"6H"}},
                 {kColumn0 + 4, {"4D"}}});
  std::vector<std::string> all = {"8H>9", "5C>11", "4D>10"};
  for (const char* card : {"8H", "9D", "5C", "6H", "4D"})
    for (int empty = kColumn0 + 5; empty < kColumn0 + 10; ++empty) all.push_back(std::string(card) + ">" + std::to_string(empty));
  std::sort(all.begin(), all.end());
  EXPECT_EQ(Moves(table.hints().Hints), all);
  EXPECT_EQ(Moves(table.hints().AutoCompleteHints), (std::vector<std::string>{"4D>10", "5C>11"}));
}

TEST(SpiderHints, RepeatedTapsTryEveryOtherPileBeforeGoingBack) {
  SpiderTable table({.settings = {.suits = 4}});
  table.Arrange({{kColumn0, {"9S"}},
                 {kColumn0 + 1, {"9D"}},
                 {kColumn0 + 2, {"KC", "8H"}},
                 {kColumn0 + 3, {"9C"}},
                 {kColumn0 + 4, {"KS"}},
                 {kColumn0 + 5, {"KS"}},
                 {kColumn0 + 6, {"KH"}},
                 {kColumn0 + 7, {"KH"}},
                 {kColumn0 + 8, {"KD"}},
                 {kColumn0 + 9, {"KD"}}});
  // Onto the first nine, then the others in pile order; with every pile
  // tried the memory starts over at the first.
  for (int expected : {kColumn0, kColumn0 + 1, kColumn0 + 3, kColumn0}) {
    table.Tap("8H");
    EXPECT_EQ(table.card("8H")->GetDeck()->DeckNum, expected);
  }
  // A card with no move stays, with the error sound.
  table.audio.Played.clear();
  table.Tap("KS");
  EXPECT_EQ(table.Pile(kColumn0 + 4), "KS");
  ASSERT_FALSE(table.audio.Played.empty());
  EXPECT_EQ(table.audio.Played.back(), AudioType::Error);
}

TEST(SpiderUndo, TakesALiftedSuitBackToItsColumn) {
  SpiderTable table({.settings = {.suits = 4}});
  std::vector<std::string> column = {"[5D]"};
  for (const std::string& name : SuitRun(13, 2, 'H')) column.push_back(name);
  table.ArrangeWithRestUnder(kStock, {{kColumn0, column}, {kColumn0 + 1, {"QS", "AH"}}});
  const std::string before = table.Pile(kColumn0);
  const std::string stock = table.Pile(kStock);
  ASSERT_TRUE(table.Drag("AH", kColumn0));
  ASSERT_EQ(table.pile(kFoundation0).CardsCount(), 13);
  const int score = table.Score();
  table.Undo();
  table.session().Settle();
  EXPECT_EQ(table.Pile(kColumn0), before);
  EXPECT_EQ(table.Pile(kColumn0 + 1), "QS AH");
  EXPECT_EQ(table.Pile(kFoundation0), "");
  EXPECT_EQ(table.Pile(kStock), stock);
  EXPECT_EQ(table.Score(), score);
  EXPECT_TRUE(table.card("AH")->IsDraggable);
  EXPECT_TRUE(table.card("2H")->IsDraggable);
  // The lift can be played again.
  ASSERT_TRUE(table.Drag("AH", kColumn0));
  EXPECT_EQ(table.pile(kFoundation0).CardsCount(), 13);
  EXPECT_EQ(table.Pile(kColumn0), "5D");
}

TEST(SpiderUndo, TakesAStockDealBack) {
  SpiderTable table({.seed = 4});
  std::vector<std::string> before;
  for (int deck = kColumn0; deck <= kStock; ++deck) before.push_back(table.Pile(deck));
  table.TapStock();
  ASSERT_EQ(table.pile(kStock).CardsCount(), 40);
  table.Undo();
  table.session().Settle();
  for (int deck = kColumn0; deck <= kStock; ++deck)
    EXPECT_EQ(table.Pile(deck), before[static_cast<std::size_t>(deck - kColumn0)]) << deck;
}

TEST(SpiderSavedGame, RoundTripsPilesScoreAndSuits) {
  ScratchPrefs prefs;
  std::vector<std::string> piles;
  int score = -1;
  {
    SpiderTable table({.seed = 11, .settings = {.suits = 2}});
    // A move of the first hint and a deal, then the save.
    ASSERT_FALSE(table.hints().Hints.empty());
    const Model::HintElement first = table.hints().Hints.front();
    ASSERT_TRUE(table.session().DragTo(*first.HintCard, first.ToPosition));
    table.session().Settle();
    table.TapStock();
    table.logic().SaveGameState(true);
    score = table.Score();
    for (int deck = 0; deck <= kStock; ++deck) piles.push_back(table.Pile(deck));
    ASSERT_TRUE(table.undo().IsHasGame());
  }
  SpiderTable other({.seed = 99, .settings = {.suits = 4}});
  ASSERT_TRUE(other.undo().LoadGame());
  EXPECT_EQ(other.logic().CurrentSpiderSuitsType, SpiderSuitsType::TwoSuits);
  for (int deck = 0; deck <= kStock; ++deck) EXPECT_EQ(other.Pile(deck), piles[static_cast<std::size_t>(deck)]) << deck;
  EXPECT_EQ(other.undo().SavedScore(), score);
  // Every card object shows a face of the record's two suits.
  for (const Platform::Ref<Card>& card : other.logic().CardsArray) EXPECT_LE(card->CardType, 1);
}

TEST(SpiderSavedGame, ARefusedRecordLeavesTheTableAndItsSuits) {
  struct Case {
    const char* what;
    std::string record;
  };
  ScratchPrefs prefs;
  const std::vector<Case> cases = {
      {"an unknown suit setting", R"({"SuitsType":3,"States":[]})"},
      {"an unknown suit setting, packed", R"({"Version":2,"Table":{"SuitsType":3},"Packed":[]})"},
      {"no record", "not json"},
  };
  for (const Case& each : cases) {
    SpiderTable table({.settings = {.suits = 4}});
    const std::string before = table.Pile(kColumn0);
    Platform::PlayerPrefs::SetString(SpiderUndoPerformer::Key, each.record);
    EXPECT_FALSE(table.undo().LoadGame()) << each.what;
    EXPECT_EQ(table.logic().CurrentSpiderSuitsType, SpiderSuitsType::FourSuits) << each.what;
    EXPECT_EQ(table.Pile(kColumn0), before) << each.what;
  }
}

}  // namespace
}  // namespace Tessary::Controller::Testing
