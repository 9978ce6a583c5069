// Whole Klondike games: a win that reaches the score bound, the end
// animation that declares it, a stuck game the bot gives up, a card that
// only the second pass through the stock reaches, and an undo of a recycle.

#include <gtest/gtest.h>

#include "engine/controller/cards/table_hall.h"
#include "tests/variants/klondike/klondike_table.h"
#include "tests/variants/klondike/max_score_game.h"

namespace Tessary::Controller::Testing {
namespace {

TEST(KlondikeGames, AGameThatPaysEveryCardTwiceAndReplaysThreeUndosReachesTheScoreBound) {
  TableEvents events;
  KlondikeTable table(MaxScoreDeal(), {.rule = "one", .autoComplete = false});
  ASSERT_TRUE(PlayAllButTheLastCard(table));
  EXPECT_EQ(table.undo().AvailableUndoCounts, 0);
  EXPECT_FALSE(table.session().MatchEnded());
  ASSERT_TRUE(PlayTheLastCard(table));

  const Runner::TableReport report = table.session().Report(true);
  EXPECT_TRUE(report.won);
  EXPECT_TRUE(report.ended);
  EXPECT_EQ(report.score, 52 * 100 + 52 * 20 + 3 * 100);
  EXPECT_EQ(report.time_left, 180);
  ASSERT_TRUE(report.total.has_value());
  ASSERT_TRUE(report.max_score.has_value());
  EXPECT_EQ(*report.total, *report.max_score);
  EXPECT_EQ(*report.max_score, KlondikeGameManager::ScoreBound(180, 2, 3));
  EXPECT_EQ(events.Raised, std::vector<std::string>{"submit " + std::to_string(*report.total)});
}

TEST(KlondikeGames, TheWinIsDeclaredAfterTheEndAnimationWithTheLastMovesScoreIn) {
  TableEvents events;
  KlondikeTable table(MaxScoreDeal(), {.rule = "one", .instant = false, .autoComplete = false});
  ASSERT_TRUE(PlayAllButTheLastCard(table));
  const int before = table.Score();
  const Platform::Micros lastMove = Platform::Time::NowMicros();
  const int timeLeft = table.manager().TimeCount();
  // The drop, without the frames a person's next input would wait for.
  ASSERT_TRUE(table.session().DragTo(*table.card("KD"), table.session().DropPoint(table.pile(kFoundation0 + 3))));
  EXPECT_TRUE(table.manager().IsPlayingEndAnimation());
  EXPECT_FALSE(table.logic().IsGameStarted);
  EXPECT_FALSE(table.manager().IsTimerRunning());
  EXPECT_TRUE(events.Raised.empty());

  // The cards fly off and the all-clear plays; 2.3 s after the move the
  // match ends with the king's 100 in the total.
  table.Seconds(2.2);
  EXPECT_TRUE(events.Raised.empty());
  table.Seconds(0.2);
  ASSERT_EQ(events.Raised.size(), 1u);
  EXPECT_GE(Platform::Time::NowMicros() - lastMove, Platform::SecondsToMicros(2.3));
  EXPECT_EQ(table.manager().LastTotal(), before + 100 + 2 * timeLeft);
  EXPECT_EQ(events.Raised[0], "submit " + std::to_string(before + 100 + 2 * timeLeft));
  EXPECT_FALSE(table.manager().IsPlayingEndAnimation());
}

TEST(KlondikeGames, TheBotGivesUpAStuckGameAfterAPassWithoutProgressAndEndsIt) {
  // Kings and twos on top, aces, queens and jacks face down: nothing from
  // the stock (threes to tens) fits anywhere.
  Deal deal;
  deal.Column(0, {"KS"})
      .Column(1, {"AS", "KH"})
      .Column(2, {"AH", "AC", "KC"})
      .Column(3, {"AD", "QS", "QH", "KD"})
      .Column(4, {"QC", "QD", "JS", "JH", "2S"})
      .Column(5, {"JC", "JD", "2D", "3S", "3H", "2H"})
      .Column(6, {"3C", "3D", "4S", "4H", "4C", "4D", "2C"});
  KlondikeTable table(deal);
  table.session().RunBot(3.0);
  const Runner::TableReport report = table.session().Report(false);
  EXPECT_FALSE(report.won);
  EXPECT_TRUE(report.ended);
  EXPECT_EQ(report.score, 0);
  EXPECT_EQ(report.steps, 8);  // one pass of three-card draws, then the stop before recycling
  EXPECT_EQ(report.time_left, 300 - 8 * 3);
  EXPECT_EQ(report.total, report.time_left * 2);
}

TEST(KlondikeGames, PlayingAWasteCardShiftsTheThreesSoTheNextPassReachesACardTheFirstBuried) {
  // Drawn in threes: (5C 9D QH) (2C 7S 8D) ...: QH and 8D come up, 2C lies
  // under 7S. Once QH has gone onto the king, the second pass draws
  // (5C 9D 2C) and 2C is on top.
  KlondikeTable table(Deal{}.Column(0, {"KS"}).StockDrawOrder({"5C", "9D", "QH", "2C", "7S", "8D"}));
  table.TapStock();
  ASSERT_TRUE(table.Drag("QH", kColumn0));
  table.TapStock();
  EXPECT_EQ(table.pile(kWaste).GetTopCard()->CardNumber, CardId("8D"));
  while (table.pile(kStock).HasCards()) table.TapStock();
  table.TapStock();  // recycle
  table.TapStock();
  EXPECT_EQ(table.Pile(kWaste), "5C 9D 2C");
  EXPECT_TRUE(table.card("2C")->IsDraggable);
}

TEST(KlondikeGames, AnUndoOfARecycleBringsTheWasteBackAndKeepsTheScore) {
  KlondikeTable table(Deal{}.Column(0, {"KS"}).StockDrawOrder({"4C", "9D", "QH"}));
  table.TapStock();
  ASSERT_TRUE(table.Drag("QH", kColumn0));
  while (table.pile(kStock).HasCards()) table.TapStock();
  const std::string waste = table.Pile(kWaste);
  table.TapStock();  // the recycle
  ASSERT_EQ(table.pile(kWaste).CardsCount(), 0);
  ASSERT_EQ(table.pile(kStock).CardsCount(), 23);
  const int steps = table.manager().StepCount();

  table.Undo();
  EXPECT_EQ(table.Pile(kWaste), waste);
  EXPECT_EQ(table.pile(kStock).CardsCount(), 0);
  EXPECT_EQ(table.Pile(kColumn0), "KS QH");
  EXPECT_EQ(table.Score(), 20);
  EXPECT_EQ(table.manager().StepCount(), steps + 1);
  EXPECT_EQ(table.undo().AvailableUndoCounts, 2);
  // The waste's top card plays again after the undo.
  EXPECT_TRUE(table.pile(kWaste).GetTopCard()->IsDraggable);
  table.TapStock();
  EXPECT_EQ(table.pile(kStock).CardsCount(), 23);
}

}  // namespace
}  // namespace Tessary::Controller::Testing
