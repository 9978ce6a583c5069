// The statistics record on its own: the time format, the stored text, a
// fresh and a damaged record, the best results, the averages and the tick.

#include <gtest/gtest.h>

#include <memory>

#include "engine/controller/statistics/statistics_controllers.h"
#include "framework/uni_event.h"
#include "platform/core/app_version.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/player_prefs.h"
#include "platform/core/scene_object.h"
#include "tests/engine/scratch_prefs.h"

namespace Tessary::Controller::Testing {
namespace {

using Record = StatisticsController::Record;

// Spelled out here instead of asked of StatisticPrefs(), so the tests that seed or read the stored
// text do not follow the controller if its key changes.
constexpr std::string_view kKey = "STATISTICS_PYRAMID";

// Members are built in the order they are declared and destroyed in reverse: the scratch folder is
// in place before the engine exists and is removed after it.
class Statistics : public ::testing::Test {
 protected:
  // The engine goes first, while the event hub and the scratch preferences still stand, so
  // whatever its destruction runs still finds them.
  void TearDown() override {
    engine.reset();
    ClientFramework::UniEvent::Shutdown();
    Platform::Time::Reset();
  }
  // A controller on an object of its own; it reads its record as it wakes.
  PyramidStatisticsController& Make() {
    Platform::SceneObject& object = Platform::SceneObject::Create("Statistics");
    return object.AddComponent<PyramidStatisticsController>();
  }
  // Reads the stored text and not the controller's memory, so a change that was never written
  // shows up as a difference.
  std::string Stored(std::string_view key = kKey) const { return Platform::PlayerPrefs::GetString(key); }

  ScratchPrefs prefs;
  std::unique_ptr<Platform::Engine> engine = std::make_unique<Platform::Engine>();
};

TEST(StatisticsTimeFormat, WritesHoursMinutesAndSecondsInTwoDigitsAtLeast) {
  // 3725 is 1 * 3600 + 2 * 60 + 5. Hours do not wrap into days: 360000 / 3600 gives 100, which
  // takes three digits.
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "00:00:00"}, {59, "00:00:59"}, {60, "00:01:00"}, {3725, "01:02:05"}, {86399, "23:59:59"}, {360000, "100:00:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(StatisticsController::ConvertLongToTimeFormat(seconds), text);
}

TEST(StatisticsRecordText, IsTenNumbersAndAnythingElseDoesNotRead) {
  // Ten different values, so two fields swapped in writing or reading cannot go unnoticed.
  const Record record{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  const std::string text = StatisticsController::FormatRecord(record);
  EXPECT_EQ(text, "1/2/3/4/5/6/7/8/9/10");
  Record read;
  ASSERT_TRUE(StatisticsController::ParseRecord(text, read));
  EXPECT_EQ(read, record);
  ASSERT_TRUE(StatisticsController::ParseRecord("/1//2/3/4/5/6/7/8/9/10/", read)) << "empty pieces are dropped";
  EXPECT_EQ(read, record);

  // In turn: no text, too few numbers, too many, a letter, a fraction, a number above 2147483647,
  // and a leading space.
  const char* damaged[] = {"", "1/2/3", "1/2/3/4/5/6/7/8/9/10/11", "1/2/3/x/5/6/7/8/9/10", "1/2/3/4/5/6/7/8/9/1.5",
                           "1/2/3/9999999999/5/6/7/8/9/10", " 1/2/3/4/5/6/7/8/9/10"};
  for (const char* bad : damaged) {
    // A failed read must leave its target alone. Starting from a filled record shows a parser that
    // clears the target before it fails.
    Record untouched = record;
    EXPECT_FALSE(StatisticsController::ParseRecord(bad, untouched)) << bad;
    EXPECT_EQ(untouched, record) << bad;
  }
}

TEST_F(Statistics, AFirstOpeningStoresAFreshRecordWithTheVersion) {
  // Shows that the folder starts empty, so the zeros below come from this controller and not from
  // an earlier test.
  ASSERT_FALSE(Platform::PlayerPrefs::HasKey(kKey));
  PyramidStatisticsController& statistics = Make();
  EXPECT_EQ(Stored(), "0/0/0/0/0/0/0/0/0/0");
  EXPECT_EQ(statistics.GameVersion(), std::string(Platform::AppVersion()));
  statistics.IncreasePlayedGamesAmount();
  // The fourth number counts played games. It is in the stored text at once, with no call to save.
  EXPECT_EQ(Stored(), "0/0/0/1/0/0/0/0/0/0");
}

TEST_F(Statistics, ADamagedRecordStartsAfreshAndIsKeptAside) {
  // Has to come before Make(), because the controller reads its record as it wakes. The log
  // capture starts before it for the same reason.
  Platform::PlayerPrefs::SetString(kKey, "12/oops");
  Platform::ScopedLogCapture log;
  PyramidStatisticsController& statistics = Make();
  EXPECT_EQ(statistics.Statistics(), Record{});
  EXPECT_EQ(Stored(), "0/0/0/0/0/0/0/0/0/0");
  // The unreadable text survives under the key with ".corrupt" added, while the key itself already
  // holds zeros.
  EXPECT_EQ(Stored("STATISTICS_PYRAMID.corrupt"), "12/oops");
  EXPECT_TRUE(log.Contains("are not ten numbers")) << log.Joined();
}

TEST_F(Statistics, TheBestTimeAndMovesKeepTheSmallerAndZeroMeansNone) {
  // The ninth number is the best time and the tenth the best moves, so this record has a best time
  // of 90 and no best moves yet.
  Platform::PlayerPrefs::SetString(kKey, "0/0/0/0/0/0/0/0/90/0");
  PyramidStatisticsController& statistics = Make();
  statistics.SetBestWinTime(120);
  EXPECT_EQ(statistics.Statistics().BestGameTime, 90);
  statistics.SetBestWinTime(60);
  EXPECT_EQ(statistics.Statistics().BestGameTime, 60);
  // The stored 0 means none, so 40 is taken although it is larger than 0; 55 is then refused
  // because 40 is smaller.
  statistics.SetBestWinMoves(40);
  statistics.SetBestWinMoves(55);
  EXPECT_EQ(Stored(), "0/0/0/0/0/0/0/0/60/40");

  // The first controller stays on its object but is not called again; the second one finds no key
  // and starts from zeros.
  Platform::PlayerPrefs::DeleteKey(kKey);
  PyramidStatisticsController& fresh = Make();
  fresh.SetBestWinTime(120);
  EXPECT_EQ(fresh.Statistics().BestGameTime, 120) << "the first win sets it";
}

TEST_F(Statistics, AveragesNeedAPlayedOrAWonGame) {
  // No played and no won games, but averages of 7 and 33 that the totals do not explain. Dividing
  // by either count would be a division by zero, so both averages must stay as loaded.
  Platform::PlayerPrefs::SetString(kKey, "0/0/7/0/0/0/500/33/0/0");
  PyramidStatisticsController& statistics = Make();
  statistics.GetAverageScore();
  statistics.GetAverageGameTime();
  EXPECT_EQ(statistics.Statistics().AverageScoreAmount, 33) << "no won game: unchanged";
  EXPECT_EQ(statistics.Statistics().AverageGameTime, 7);

  statistics.IncreasePlayedGamesAmount();
  statistics.IncreasePlayedGamesAmount();
  statistics.IncreasePlayedGamesTime(301);
  statistics.IncreaseWonGamesAmount();
  // The total score becomes 500 + 100 = 600, and over the one won game the average is 600 too.
  statistics.IncreaseScoreAmount(100);
  statistics.GetAverageGameTime();
  statistics.GetAverageScore();
  // The old average has no weight with no games behind it: 301 seconds over two games is 150.5,
  // cut to 150.
  EXPECT_EQ(statistics.Statistics().AverageGameTime, (7 * 0 + 301) / 2) << "integer division over played games";
  EXPECT_EQ(statistics.Statistics().AverageScoreAmount, 600);
  EXPECT_EQ(Stored(), "0/301/150/2/1/0/600/600/0/0");
}

TEST_F(Statistics, TheTickCountsTheFirstCallThenOnceASecond) {
  PyramidStatisticsController& statistics = Make();
  statistics.GameTimer();
  EXPECT_EQ(statistics.Statistics().GameTimeAmount, 1) << "the first call always counts";
  // No frame has run since the first call, so no second has passed and this one must not count.
  statistics.GameTimer();
  EXPECT_EQ(statistics.Statistics().GameTimeAmount, 1);
  // Ten seconds of frames at 60 frames a second tick ten more times.
  engine->RunFrames(600);
  // One from the first direct call and ten from the frames, which tick the controller without the
  // test calling it.
  EXPECT_EQ(statistics.Statistics().GameTimeAmount, 11);
  EXPECT_EQ(Stored(), "11/0/0/0/0/0/0/0/0/0");
}

TEST_F(Statistics, TablesMadeWhileRecordingIsOffReadAndWriteNothing) {
  // The switch belongs to the class, not to one controller, and has to be off before Make() for
  // the table to be made without recording.
  StatisticsController::SetRecording(false);
  PyramidStatisticsController& statistics = Make();
  engine->RunFrames(120);
  statistics.SaveStatisticInPrefs();
  // Turned on again before the check, since the setting would otherwise carry over into later
  // tests in the same process.
  StatisticsController::SetRecording(true);
  EXPECT_FALSE(Platform::PlayerPrefs::HasKey(kKey));
}

// Two variants sharing a key would overwrite each other's record.
TEST(StatisticsKeys, EachVariantNamesItsOwn) {
  EXPECT_EQ(TripeaksStatisticsController().StatisticPrefs(), "STATISTICS_TRIPEAKS");
  EXPECT_EQ(PyramidStatisticsController().StatisticPrefs(), "STATISTICS_PYRAMID");
  EXPECT_EQ(SpiderStatisticsController().StatisticPrefs(), "STATISTICS_SPIDER");
  EXPECT_EQ(FreecellStatisticsController().StatisticPrefs(), "STATISTICS_FREECELL");
}

}  // namespace
}  // namespace Tessary::Controller::Testing
