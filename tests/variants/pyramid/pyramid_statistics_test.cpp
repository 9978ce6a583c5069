// A Pyramid table feeding its statistics from its own play: the deal, every
// step, and the won match's time, moves and total; a headless table that
// is not asked to records nothing.

#include <gtest/gtest.h>

#include "engine/controller/statistics/statistics_controllers.h"
#include "engine/controller/match/table_button.h"
#include "platform/core/app_version.h"
#include "platform/core/player_prefs.h"
#include "platform/ui/text.h"
#include "tests/engine/scratch_prefs.h"
#include "tests/variants/pyramid/pyramid_fixture.h"

namespace Tessary::Controller::Testing {
namespace {

// Two removals clear this layout, a pair in front and then the card behind, so a match can be won
// in a few lines.
std::shared_ptr<PyramidLayoutData> Triangle() {
  return MakePyramidLayout(1, {{1, 1, {2, 3}, {0, 110}}, {2, 0, {}, {-86, 0}}, {3, 0, {}, {86, 0}}});
}

// Reads the record back from the preferences, not from the running table, so the tests see what
// was really written. A record that cannot be parsed fails the test here, but the caller still
// goes on with the returned value.
StatisticsController::Record Stored() {
  StatisticsController::Record record;
  EXPECT_TRUE(StatisticsController::ParseRecord(Platform::PlayerPrefs::GetString("STATISTICS_PYRAMID"), record));
  return record;
}

// Follows one match through to the stored record. Having a single won game makes the sums, the
// averages and the bests equal, so each field can be checked against the same few values.
TEST(PyramidStatistics, OneWonGameFeedsEveryField) {
  // Declared before the table and so destroyed after it: the scratch preferences are still in
  // place while the table shuts down.
  ScratchPrefs prefs;
  PyramidFixture table({Triangle()});
  // Has to be set before Open, since a headless table records nothing unless asked to.
  table.statistics = true;
  table.Open(PyramidDeal({"KS", "6H", "7D"}, {"2C"}));
  const PyramidTableView& t = *table.table;
  table.Frames(1);
  EXPECT_EQ(Stored().PlayedGamesAmount, 1);

  t.logic->OnClickPack();
  table.Frames(1);
  t.undo->Undo(false);
  table.Frames(3);
  table.DropOn(*table.InSlot(2), *table.InSlot(3));
  table.DropAt(*table.InSlot(1), t.trash->transform().position());
  ASSERT_TRUE(table.session->MatchEnded());
  // The manager's clock counts down, so the time played is the starting value less what is left.
  // It must be above zero, or the time fields would match even if they had never been written.
  const int played = t.manager->StartingTimeCount() - t.manager->TimeCount();
  ASSERT_GT(played, 0);

  const StatisticsController::Record record = Stored();
  EXPECT_EQ(record.PlayedGamesAmount, 1);
  EXPECT_EQ(record.WonGamesAmount, 1);
  EXPECT_EQ(record.MovesAmount, 4) << "a draw, its undo and two removals";
  EXPECT_EQ(record.BestGameMoves, 4);
  EXPECT_EQ(record.TimeForAllPlayedGames, played);
  EXPECT_EQ(record.BestGameTime, played);
  EXPECT_EQ(record.AverageGameTime, played);
  EXPECT_EQ(record.AllScoreAmount, t.manager->LastTotal());
  EXPECT_EQ(record.AverageScoreAmount, t.manager->LastTotal());
  EXPECT_GT(record.GameTimeAmount, 0);

  // The same deal's result is counted once; a new match is another played game.
  ASSERT_TRUE(table.session->NewMatch(PyramidDeal({"9H", "6H", "7D"}, {"2C"}), 2));
  table.Frames(1);
  // This match is ended with its layout still full. It adds a played game, while the won games,
  // the best moves and the average score keep the values of the first match.
  table.session->EndMatch();
  table.Frames(1);
  const StatisticsController::Record after = Stored();
  EXPECT_EQ(after.PlayedGamesAmount, 2);
  EXPECT_EQ(after.WonGamesAmount, 1) << "ended without a win";
  EXPECT_EQ(after.BestGameMoves, 4);
  EXPECT_EQ(after.AverageScoreAmount, record.AverageScoreAmount) << "the average is over won games";
}

// A missing line and one without a text both give "(none)", so the comparison fails with a
// readable value instead of reading through a null pointer.
std::string Shown(const Platform::SceneObject& root, const std::string& line) {
  const Platform::SceneObject* value = root.Find("StatisticsLayer/Panel/" + line);
  const Platform::Text* text = value != nullptr ? value->GetComponent<Platform::Text>() : nullptr;
  return text != nullptr ? text->text() : "(none)";
}

// The panel shows the stored record after this table's own deal was added: 3 played games become
// 4, and 1 win in 4 gives 25%. The times are stored in seconds, so 200 reads 00:03:20 and 240
// reads 00:04:00.
TEST(PyramidStatistics, TheButtonRowOpensThePanelWithTheNumbersAndItsCloseButtonShutsIt) {
  ScratchPrefs prefs;
  // Written before the table opens, so that the table starts from these numbers and not from an
  // empty record.
  Platform::PlayerPrefs::SetString("STATISTICS_PYRAMID", "3725/600/200/3/1/90/800/800/240/30");
  PyramidFixture table({Triangle()});
  table.statistics = true;
  table.Open(PyramidDeal({"KS", "6H", "7D"}, {"2C"}));
  table.Frames(1);
  Platform::SceneObject& root = *table.session->table().root;
  Platform::SceneObject* panel = root.Find("StatisticsLayer");
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->activeSelf());

  root.Find("BottomBar/Stats")->GetComponent<TableButton>()->Press();
  EXPECT_TRUE(panel->activeSelf());
  const std::pair<const char*, std::string> lines[] = {
      {"PlayedLine/Value", "4"},           {"WonLine/Value", "1"},
      {"WinRateLine/Value", "25%"},        {"AverageTimeLine/Value", "00:03:20"},
      {"BestTimeLine/Value", "00:04:00"},  {"BestMovesLine/Value", "30"},
      {"AverageScoreLine/Value", "800"},   {"MovesLine/Value", "90"},
      {"Version", "GAME VERSION V." + std::string(Platform::AppVersion())},
  };
  for (const auto& [line, text] : lines) EXPECT_EQ(Shown(root, line), text) << line;
  // 3725 s is 01:02:05, but the table time keeps running while the test does, so the seconds are
  // left out of the comparison.
  EXPECT_EQ(Shown(root, "TableTimeLine/Value").substr(0, 6), "01:02:") << "3725 s and a tick or so";

  root.Find("StatisticsLayer/Panel/Close")->GetComponent<TableButton>()->Press();
  EXPECT_FALSE(panel->activeSelf());
}

// The statistics switch keeps its default here. Frames run both before and after a removal, the
// points at which a recording table would write, and even then the key must not exist.
TEST(PyramidStatistics, AHeadlessTableNotAskedToRecordsNothing) {
  ScratchPrefs prefs;
  PyramidFixture table({Triangle()});
  table.Open(PyramidDeal({"KS", "6H", "7D"}));
  table.Frames(10);
  table.DropOn(*table.InSlot(2), *table.InSlot(3));
  table.Frames(10);
  EXPECT_FALSE(Platform::PlayerPrefs::HasKey("STATISTICS_PYRAMID"));
}

}  // namespace
}  // namespace Tessary::Controller::Testing
