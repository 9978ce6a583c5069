// The Klondike rules on the real table: the deal, what piles take, the
// score of each move kind, the sounds of refused drops, and the stock.

#include <gtest/gtest.h>

#include "engine/model/public.h"
#include "tests/variants/klondike/klondike_table.h"

namespace Tessary::Controller::Testing {
namespace {

using Model::Enum::DeckRule;

TEST(KlondikeDeal, ColumnsTakeCardObjectsFromTheTopOfTheStockAndOnlyTheirTopCardShows) {
  KlondikeTable table(Deal{});  // card object i shows card i
  EXPECT_EQ(table.Pile(kColumn0), "KD");                             // object 51
  EXPECT_EQ(table.Pile(kColumn0 + 1), "[QD] JD");                   // objects 50, 49
  EXPECT_EQ(table.Pile(kColumn0 + 6), "[5C] [4C] [3C] [2C] [AC] [KH] QH");
  EXPECT_EQ(table.pile(kStock).CardsCount(), 24);
  EXPECT_EQ(table.pile(kStock).GetTopCard()->CardNumber, 23);
  for (const Platform::Ref<Card>& card : table.pile(kStock).CardsArray) EXPECT_FALSE(card->IsDraggable);
  EXPECT_TRUE(table.card("QC")->IsDraggable);
  EXPECT_FALSE(table.card("KC")->IsDraggable);
  EXPECT_EQ(table.manager().TimeCount(), 300);
  EXPECT_TRUE(table.manager().IsTimerRunning());  // the deal animation has ended
}

TEST(KlondikeDeal, TheOneCardModeDrawsOneAndStartsWithThreeMinutes) {
  {
    KlondikeTable table(Deal{}, {.rule = "one"});
    EXPECT_EQ(table.logic().CurrentRule, DeckRule::ONE_RULE);
    EXPECT_EQ(table.logic().TempRule(), DeckRule::ONE_RULE);
    EXPECT_EQ(table.manager().TimeCount(), 180);
  }
  // One engine per process: the first table is gone before the second opens.
  KlondikeTable three(Deal{});
  EXPECT_EQ(three.logic().CurrentRule, DeckRule::THREE_RULE);
}

TEST(KlondikeDeal, ADealThatIsNotAPermutationIsRefusedAndNothingIsDealt) {
  std::vector<int> deal = Deal{}.CardNumbers();
  deal[3] = deal[4];
  KlondikeTable table(deal, {.expectOpen = false});
  EXPECT_FALSE(table.opened());
  EXPECT_EQ(table.opened().code(), Runner::kRefusedDeal);
  EXPECT_EQ(table.logic().DealCount(), 0);
  EXPECT_EQ(table.pile(kColumn0).CardsCount(), 0);
}

TEST(KlondikeDrops, EachPileKindTakesWhatTheRulesSay) {
  // Column tops: 0 KD, 1 2S, 2 AH, 3 QS, 4 JD on a face-up-able run, 5 3H, 6 2H.
  KlondikeTable table(Deal{}
                          .Column(0, {"KD"})
                          .Column(1, {"9C", "2S"})
                          .Column(2, {"9D", "8C", "AH"})
                          .Column(3, {"9S", "8D", "7C", "QS"})
                          .Column(4, {"9H", "8S", "7D", "6C", "JD"})
                          .Column(5, {"10C", "10D", "10S", "10H", "5C", "3H"})
                          .Column(6, {"JC", "JH", "JS", "QC", "QH", "KC", "2H"}));
  struct Case {
    const char* card;
    int pile;
    bool taken;
  };
  const Case cases[] = {
      {"2S", kFoundation0, false},     // a foundation starts with an ace
      {"QS", kColumn0, true},          // black queen on the red king
      {"JD", kColumn0, true},          // red jack on the black queen
      {"AH", kFoundation0, true},      // an ace on an empty foundation
      {"3H", kFoundation0 + 1, false}, // not an ace
      {"2H", kFoundation0, true},      // the next heart
      {"3H", kFoundation0, true},
      {"2S", kColumn0 + 1, false},     // a card never lands on its own pile
      {"2S", kColumn0 + 5, false},     // on 5C: not one lower
  };
  for (const Case& each : cases)
    EXPECT_EQ(table.Drag(each.card, each.pile), each.taken) << each.card << " onto pile " << each.pile;
  EXPECT_EQ(table.Pile(kColumn0), "KD QS JD");
  EXPECT_EQ(table.Pile(kFoundation0), "AH 2H 3H");
}

TEST(KlondikeDrops, AnEmptyColumnTakesAKingAndNoOtherCard) {
  KlondikeTable table(Deal{}.Column(0, {"AD"}).Column(1, {"9C", "QH"}).Column(2, {"9D", "8C", "KS"}));
  ASSERT_TRUE(table.Drag("AD", kFoundation0));
  EXPECT_FALSE(table.Drag("QH", kColumn0));
  EXPECT_TRUE(table.Drag("KS", kColumn0));
  EXPECT_EQ(table.Pile(kColumn0), "KS");
  EXPECT_EQ(table.Pile(kColumn0 + 2), "[9D] 8C");
}

TEST(KlondikeDrops, ARunWhoseLowestCardIsNotOnTopNeverReachesAFoundation) {
  // 2D with the black ace on it: the run 2D-AC fits the diamonds by suit
  // and rank, but a foundation takes single cards only.
  KlondikeTable table(Deal{}.Column(0, {"AD"}).Column(1, {"9C", "AC"}).Column(2, {"9D", "8C", "2D"}));
  ASSERT_TRUE(table.Drag("AD", kFoundation0));
  ASSERT_TRUE(table.Drag("AC", kColumn0 + 2));  // the black ace onto the red two
  EXPECT_FALSE(table.Drag("2D", kFoundation0));
  EXPECT_EQ(table.Pile(kColumn0 + 2), "[9D] [8C] 2D AC");
}

// AS, then the run QS-JD, then a foundation card coming back.
Deal ScoringDeal() {
  return Deal{}
      .Column(0, {"AS"})
      .Column(1, {"9C", "2H"})
      .Column(2, {"9D", "8C", "QS"})
      .Column(3, {"9S", "8D", "7C", "KH"})
      .Column(4, {"9H", "8S", "7D", "6C", "JD"})
      .Column(5, {"10C", "10D", "10S", "6H", "5C", "KD"})
      .Column(6, {"JC", "JH", "JS", "QC", "QH", "KC", "2D"});
}

TEST(KlondikeScores, EachMoveKindPaysOnceAndTheScoreNeverGoesBelowZero) {
  KlondikeTable table(ScoringDeal());
  struct Step {
    const char* card;
    int pile;
    int score;
    AudioType sound;
  };
  const Step steps[] = {
      {"AS", kFoundation0, 100, AudioType::MoveToAce},  // to a foundation
      {"QS", kColumn0 + 3, 120, AudioType::Move},       // to a column, first time for QS
      {"JD", kColumn0 + 3, 140, AudioType::Move},
      {"QS", kColumn0 + 5, 140, AudioType::Move},       // the run again: QS has been paid
      {"AS", kColumn0 + 1, 40, AudioType::Move},        // back from a foundation
  };
  for (const Step& step : steps) {
    table.audio.Played.clear();
    ASSERT_TRUE(table.Drag(step.card, step.pile)) << step.card;
    EXPECT_EQ(table.Score(), step.score) << step.card;
    EXPECT_EQ(table.audio.Played, std::vector<AudioType>{step.sound}) << step.card;
  }
  EXPECT_EQ(table.Pile(kColumn0 + 5), "[10C] [10D] [10S] [6H] [5C] KD QS JD");

  // The undo puts the ace back on its foundation and keeps the 40; taking
  // it down again costs 100 but leaves 0, not -60.
  table.Undo();
  EXPECT_EQ(table.Pile(kFoundation0), "AS");
  EXPECT_EQ(table.Score(), 40);
  ASSERT_TRUE(table.Drag("AS", kColumn0 + 1));
  EXPECT_EQ(table.Score(), 0);
  // A card that came back from a foundation earns nothing on a column.
  ASSERT_TRUE(table.Drag("AS", kColumn0 + 6));
  EXPECT_EQ(table.Score(), 0);
}

TEST(KlondikeScores, AWasteCardEarnsItsColumnPaymentOnceAndStockTapsPayNothing) {
  KlondikeTable table(Deal{}.Column(0, {"KS"}).StockDrawOrder({"4C", "2D", "QH"}));
  table.TapStock();
  EXPECT_EQ(table.Pile(kWaste), "4C 2D QH");
  EXPECT_EQ(table.Score(), 0);
  ASSERT_TRUE(table.Drag("QH", kColumn0));
  EXPECT_EQ(table.Score(), 20);
  EXPECT_EQ(table.manager().StepCount(), 2);
}

TEST(KlondikeDrops, AColumnCardLetGoOverNoPileSoundsAnErrorAWasteCardDoesNot) {
  KlondikeTable table(Deal{}.Column(0, {"5S"}).Column(1, {"9C", "9H"}).StockDrawOrder({"4C", "2D", "3H"}));
  const Platform::Vector3 nowhere{5000.0f, 5000.0f, 0.0f};
  table.TapStock();
  table.audio.Played.clear();
  EXPECT_FALSE(table.session().DragTo(*table.card("3H"), nowhere));
  EXPECT_TRUE(table.audio.Played.empty());
  EXPECT_FALSE(table.session().DragTo(*table.card("5S"), nowhere));
  EXPECT_EQ(table.audio.Played, std::vector<AudioType>{AudioType::Error});
  // A waste card over a pile that refuses it is a refused attempt.
  table.audio.Played.clear();
  EXPECT_FALSE(table.Drag("3H", kColumn0 + 1));
  EXPECT_EQ(table.audio.Played, std::vector<AudioType>{AudioType::Error});
  EXPECT_EQ(table.Pile(kWaste), "4C 2D 3H");
  EXPECT_EQ(table.manager().StepCount(), 1);
}

TEST(KlondikeStock, ThreeCardDrawsWithTwoLeftDrawBothAndTheNextTapRecycles) {
  // AS is drawn last; taking it off leaves 23 cards to go round again.
  KlondikeTable table(Deal{}.Stock({"AS"}));
  for (int tap = 0; tap < 8; ++tap) table.TapStock();
  ASSERT_EQ(table.pile(kStock).CardsCount(), 0);
  ASSERT_TRUE(table.Drag("AS", kFoundation0));
  table.TapStock();  // recycles and draws nothing
  EXPECT_EQ(table.pile(kStock).CardsCount(), 23);
  EXPECT_EQ(table.pile(kWaste).CardsCount(), 0);
  for (int tap = 0; tap < 7; ++tap) table.TapStock();
  ASSERT_EQ(table.pile(kStock).CardsCount(), 2);
  table.TapStock();
  EXPECT_EQ(table.pile(kStock).CardsCount(), 0);
  EXPECT_EQ(table.pile(kWaste).CardsCount(), 23);
  const int steps = table.manager().StepCount();
  table.TapStock();
  EXPECT_EQ(table.pile(kStock).CardsCount(), 23);
  EXPECT_EQ(table.pile(kWaste).CardsCount(), 0);
  EXPECT_EQ(table.manager().StepCount(), steps + 1);
  EXPECT_EQ(table.Score(), 100);
}

TEST(KlondikeStock, RecyclingKeepsTheDrawOrderForTheNextPass) {
  KlondikeTable table(Deal{}.StockDrawOrder({"3S", "9H", "QD"}), {.rule = "one"});
  std::vector<int> firstPass;
  for (int tap = 0; tap < 24; ++tap) {
    table.TapStock();
    firstPass.push_back(table.pile(kWaste).GetTopCard()->CardNumber);
  }
  EXPECT_EQ(firstPass[0], CardId("3S"));
  EXPECT_EQ(firstPass[2], CardId("QD"));
  table.TapStock();  // the one-card stock, empty, recycles
  EXPECT_EQ(table.pile(kWaste).CardsCount(), 0);
  EXPECT_EQ(table.pile(kStock).GetTopCard()->CardNumber, CardId("3S"));
  std::vector<int> secondPass;
  for (int tap = 0; tap < 24; ++tap) {
    table.TapStock();
    secondPass.push_back(table.pile(kWaste).GetTopCard()->CardNumber);
  }
  EXPECT_EQ(secondPass, firstPass);
}

TEST(KlondikeStock, WithStockAndWasteEmptyATapSoundsAnErrorAndCountsNoStep) {
  // The stock holds the spades and the hearts up to the jack, drawn in
  // foundation order, so every card drawn goes up at once.
  std::vector<std::string> order;
  for (const char* suit : {"S", "H"})
    for (const char* rank : {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"})
      if (order.size() < 24) order.push_back(std::string(rank) + suit);
  KlondikeTable table(Deal{}.StockDrawOrder(order), {.rule = "one"});
  for (const std::string& name : order) {
    table.TapStock();
    ASSERT_TRUE(table.Drag(name, name.back() == 'S' ? kFoundation0 : kFoundation0 + 1)) << name;
  }
  const int steps = table.manager().StepCount();
  table.audio.Played.clear();
  table.TapStock();
  EXPECT_EQ(table.audio.Played, std::vector<AudioType>{AudioType::Error});
  EXPECT_EQ(table.manager().StepCount(), steps);
}

}  // namespace
}  // namespace Tessary::Controller::Testing

namespace Tessary::Controller::Testing {
namespace {

TEST(KlondikeAnimations, DrawnCardsHideBehindCopiesThatFlyFromTheStockAndLandWithinAThirdOfASecond) {
  KlondikeTable table(Deal{}.StockDrawOrder({"4C", "9D", "QH"}), {.instant = false});
  Platform::SceneObject& copies = *table.manager().sceneObject().Find("CardLayer/AnimationContainer");
  table.logic().OnClickPack();
  EXPECT_EQ(table.Pile(kWaste), "4C 9D QH");  // the piles changed before anything moved
  EXPECT_EQ(copies.childCount(), 3);
  EXPECT_FALSE(table.card("QH")->sceneObject().activeSelf());
  table.Seconds(0.3);
  EXPECT_EQ(copies.childCount(), 0);
  EXPECT_TRUE(table.card("QH")->sceneObject().activeSelf());
  EXPECT_TRUE(table.card("4C")->sceneObject().activeSelf());
}

TEST(KlondikeAnimations, WithInstantTweensTheDrawsMakeNoCopies) {
  KlondikeTable table(Deal{}, {.instant = true});
  Platform::SceneObject& copies = *table.manager().sceneObject().Find("CardLayer/AnimationContainer");
  table.logic().OnClickPack();
  EXPECT_EQ(copies.childCount(), 0);
  EXPECT_TRUE(table.pile(kWaste).GetTopCard()->sceneObject().activeSelf());
}

}  // namespace
}  // namespace Tessary::Controller::Testing
