/*
 * Runs the server clock on virtual frames and checks what it raises, saves and asks for. A time
 * answer gives the clock its start, and the monotonic time passed since then moves it on. Ticks
 * once a second raise the time left of the day and count down to the next resync. A time request
 * waits in the scripted requests until the test answers it, and Settle runs the frames the answer
 * needs to arrive. An answer on a later date than the manager's is what turns into a new day.
 */
#include "hall/userdata/server_time_system.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "hall/login/game_start_type.h"
#include "hall/userdata/data_manager.h"
#include "tests/hall/userdata/user_data_fixture.h"

namespace Hall::Testing {
namespace {

using Strings = std::vector<std::string>;

// The date text is what sets the clock. The timestamp matters only to the tests that check
// TimeStamp() or data.timestamp, so the others leave the default.
GameMessage::MSGTimeData TimeAt(const char* formatDate, std::int64_t timestamp = 1'700'000'000'000) {
  GameMessage::MSGTimeData time;
  time.timestamp = timestamp;
  time.formatDate = formatDate;
  return time;
}

// A zone suffix is accepted but shifts nothing: 23:59:59.999+08:00 keeps hour 23. A fraction may
// follow a point or a comma and is cut, not rounded, to microseconds, so .1234567 gives 123456 and
// ,5 gives 500000.
TEST(DateTimeTest, ReadsTheServersFormatsAndKeepsTheFieldsAsGiven) {
  struct Case {
    const char* text;
    int year, month, day, hour, minute, second;
    std::int64_t micros;
  };
  for (const Case& c : std::vector<Case>{{"2024-03-05 10:20:30", 2024, 3, 5, 10, 20, 30, 0},
                                         {"2024-03-05T10:20:30", 2024, 3, 5, 10, 20, 30, 0},
                                         {"2024-03-05T10:20:30Z", 2024, 3, 5, 10, 20, 30, 0},
                                         {"2024-03-05T23:59:59.999+08:00", 2024, 3, 5, 23, 59, 59, 999000},
                                         {"2024-03-05T00:00:00,5-0530", 2024, 3, 5, 0, 0, 0, 500000},
                                         {"2024-03-05T10:20:30.1234567+02", 2024, 3, 5, 10, 20, 30, 123456},
                                         {"2024-02-29 00:00:00", 2024, 2, 29, 0, 0, 0, 0}}) {
    const std::optional<DateTime> read = DateTime::Parse(c.text);
    ASSERT_TRUE(read) << c.text;
    EXPECT_EQ(*read, DateTime::FromFields(c.year, c.month, c.day, c.hour, c.minute, c.second) +
                         DateTime::Micros(c.micros))
        << c.text;
  }
  // Each text breaks one rule: fields have fixed widths, 2023 has no 29 February, hour 24 and
  // second 60 are out of range, a started fraction or offset must be complete, nothing may trail,
  // and full-width digits do not count as digits.
  for (const char* bad : {"", "2024-03-05", "2024-3-5 1:2:3", "2023-02-29 00:00:00", "2024-13-01 00:00:00",
                          "2024-03-05 24:00:00", "2024-03-05 10:61:00", "2024-03-05 10:20:60", "2024-03-05 10:20:30 ",
                          "2024-03-05T10:20:30.", "2024-03-05T10:20:30+8", "2024-03-05T10:20:30+08:0",
                          "2024-03-05T10:20:30Zulu", "2024/03/05 10:20:30", "２０２４-03-05 10:20:30"}) {
    EXPECT_FALSE(DateTime::Parse(bad)) << bad;
  }
}

class ServerTimeSystemTest : public UserDataFixture {
 protected:
  void SetUp() override {
    UserDataFixture::SetUp();
    // The stored day matches the date most tests start on, so a login on that date is not a new
    // day.
    manager.SetToday(2024, 3, 5);
  }
  DataManager manager;
  // The clock is built from the manager, so the manager must be declared before it. Its time
  // source is the virtual clock that RunFrames moves.
  ServerTimeSystem clock{manager, [] { return Platform::Time::UnscaledNowMicros(); }};
};

TEST_F(ServerTimeSystemTest, TheClockRunsOnTheMonotonicTimeSinceTheAnswer) {
  RunFrames(7);  // the answer need not come at time 0
  clock.Init(TimeAt("2024-03-05 23:59:00", 1'709'683'140'000));
  RunSeconds(10);
  const DateTime now = clock.GetTime();
  EXPECT_EQ(now.Hour(), 23);
  EXPECT_EQ(now.Minute(), 59);
  EXPECT_EQ(now.Second(), 10);
  // Ten seconds are 600 frames of 16667 microseconds, so 10000.2 ms are added to the answer's
  // timestamp.
  EXPECT_DOUBLE_EQ(clock.TimeStamp(), 1'709'683'140'000.0 + 600 * 16667 / 1000.0);
  EXPECT_EQ(clock.TodayString(), "20240305");
  EXPECT_TRUE(clock.IsSameDay("20240305"));
  EXPECT_FALSE(clock.IsSameDay(""));
  // Days compare as padded text: 5 March 2024 is 20240305, never 202435.
  EXPECT_FALSE(clock.IsSameDay("202435"));
  manager.SetToday(2024, 1, 11);
  // This string comes from the manager's stored day, not from the clock, which still stands on 5
  // March.
  EXPECT_EQ(clock.DataMgrTodayString(), "20240111");
}

TEST_F(ServerTimeSystemTest, CountsTheDayDownEverySecondInTheHall) {
  clock.Init(TimeAt("2024-03-05 18:52:51"));
  clock.GameStart();
  RunSeconds(2);
  // 24:00:00 less 18:52:51 leaves 05:07:09. That value comes with the start, and each of the two
  // seconds adds one more.
  EXPECT_EQ(raised.secondDownOfDay, (Strings{"05:07:09", "05:07:08", "05:07:07"}));
  EXPECT_EQ(raised.gameDay, std::vector<bool>{false});  // the login's same-day notice
  zone.inHall = false;
  RunSeconds(3);
  EXPECT_EQ(raised.secondDownOfDay.size(), 3u);
}

TEST_F(ServerTimeSystemTest, MidnightStartsANewDayAndAsksForFreshBaseData) {
  manager.Init({});  // listens to the day roll-over
  // The stored score of 120 is there so that the roll-over has something to clear.
  requests.AnswerLoad(ScriptedRequests::LoadAnswer(R"({"todayYear":2024,"todayMonth":3,"todayDay":5,"todayHighestScores":120})"));
  Settle();
  clock.Init(TimeAt("2024-03-05 23:59:58"));
  clock.GameStart();
  RunSeconds(3);
  // The once-a-second list keeps its own phase: its first tick comes 57
  // frames after the answer, with 1.05 s left, shown rounded up.
  EXPECT_EQ(raised.secondDownOfDay, (Strings{"00:00:02", "00:00:02", "00:00:01", "00:00:00"}));
  // Reaching zero does not itself make a new day; it sends one time request, and the answer's date
  // decides.
  ASSERT_EQ(requests.timeCalls, 1);
  requests.AnswerTime(true, TimeAt("2024-03-06 00:00:01"));
  Settle();

  EXPECT_EQ(raised.gameDay, (std::vector<bool>{false, true}));
  EXPECT_TRUE(manager.IsToday(2024, 3, 6));
  // The save is never answered in this test, so the base data request below does not wait for it.
  ASSERT_EQ(requests.savedRecords.size(), 1u);
  const auto saved = nlohmann::ordered_json::parse(requests.savedRecords[0]);
  EXPECT_EQ(saved["todayDay"], 6);
  EXPECT_EQ(saved["todayHighestScores"], 0);
  EXPECT_EQ(raised.requestGameBaseData, std::vector<int>{static_cast<int>(EGameStartType::DayUpdate)});

  // The tick waits for the next start-up payload.
  RunSeconds(5);
  EXPECT_EQ(raised.secondDownOfDay.size(), 4u);
  clock.Init(TimeAt("2024-03-06 00:00:10"));
  RunSeconds(1);
  ASSERT_EQ(raised.secondDownOfDay.size(), 5u);
  // By the second Init 486 frames have run, so the next tick is 54 frames away. It finds
  // 23:59:49.1 left, which is shown rounded up.
  EXPECT_EQ(raised.secondDownOfDay.back(), "23:59:50");  // the tick came less than a second after it
  EXPECT_EQ(requests.timeCalls, 1);
}

// Init alone starts the resync countdown; GameStart is not called here.
TEST_F(ServerTimeSystemTest, ResyncsEvery180SecondsAnd3SecondsAfterAFailure) {
  clock.Init(TimeAt("2024-03-05 10:00:00"));
  RunSeconds(179);
  EXPECT_EQ(requests.timeCalls, 0);
  RunSeconds(1);
  ASSERT_EQ(requests.timeCalls, 1);
  EXPECT_TRUE(clock.isRequesting);

  requests.AnswerTime(false);
  Settle();
  // The flag must fall on a failure too, as the retry three seconds later is a new request.
  EXPECT_FALSE(clock.isRequesting);
  RunSeconds(2);
  EXPECT_EQ(requests.timeCalls, 1);
  RunSeconds(1);
  ASSERT_EQ(requests.timeCalls, 2);

  requests.AnswerTime(true, TimeAt("2024-03-05 10:03:05"));
  Settle();
  EXPECT_EQ(clock.GetTime().Minute(), 3);
  // A good answer puts the full 180 seconds back, not the short retry wait.
  RunSeconds(179);
  EXPECT_EQ(requests.timeCalls, 2);
  RunSeconds(1);
  EXPECT_EQ(requests.timeCalls, 3);

  // Outside the hall nothing counts down and nothing is asked.
  requests.AnswerTime(true, TimeAt("2024-03-05 10:06:05"));
  Settle();
  zone.inHall = false;
  RunSeconds(400);
  EXPECT_EQ(requests.timeCalls, 3);
}

TEST_F(ServerTimeSystemTest, AnAnswerWhoseTimeDoesNotReadKeepsTheClockAndRetriesSoon) {
  clock.Init(TimeAt("2024-03-05 10:00:00", 1000));
  RunSeconds(180);
  ASSERT_EQ(requests.timeCalls, 1);
  requests.AnswerTime(true, TimeAt("05/03/2024 10:03", 999999));
  Settle();
  EXPECT_TRUE(log.Contains("does not read"));
  // 10:00:00 plus 180 seconds and the three frames of Settle is just past 10:03.
  EXPECT_EQ(clock.GetTime().Minute(), 3);  // still the first answer, run on
  EXPECT_EQ(clock.data.timestamp, 1000);
  // No tick falls within the three frames of Settle, so the retry wait is still whole.
  EXPECT_EQ(clock.requestLeft, ServerTimeSystem::RetryAfterFailure);

  clock.Init(TimeAt("not a date"));
  EXPECT_EQ(clock.GetTime().Minute(), 3);
}

TEST_F(ServerTimeSystemTest, OnlyTheServerTimeStepOfAResumeResyncs) {
  clock.Init(TimeAt("2024-03-05 12:00:00"));
  // Step 3 is left out on purpose: it is the one step that asks for the time.
  for (int step : {0, 1, 2, 4}) UniEvent::Run<int>(GameEventType::OnApplicationFocus, step);
  EXPECT_TRUE(raised.secondDownOfDay.empty());
  EXPECT_EQ(requests.timeCalls, 0);

  // The staged resume of the tick utility reaches step 3 on its own.
  routines.OnApplicationPause(true);
  routines.OnApplicationPause(false);
  RunFrames(10);
  // Ten frames are too few for a once-a-second tick, so this single value comes from the resume.
  // Half the day is left at noon.
  EXPECT_EQ(raised.secondDownOfDay, Strings{"12:00:00"});
  EXPECT_EQ(requests.timeCalls, 1);
}

TEST_F(ServerTimeSystemTest, ANewDayFoundAtResumeRollsTheDayOver) {
  clock.Init(TimeAt("2024-03-05 22:00:00"));
  UniEvent::Run<int>(GameEventType::OnApplicationFocus, 3);
  ASSERT_EQ(requests.timeCalls, 1);
  // The clock jumps from 22:00 to the next morning without counting through midnight, so the date
  // alone must reveal the new day.
  requests.AnswerTime(true, TimeAt("2024-03-06 08:00:00"));
  Settle();
  EXPECT_EQ(raised.gameDay, std::vector<bool>{true});
  EXPECT_EQ(requests.savedRecords.size(), 1u);
  EXPECT_EQ(raised.requestGameBaseData, std::vector<int>{2});
}

}  // namespace
}  // namespace Hall::Testing
