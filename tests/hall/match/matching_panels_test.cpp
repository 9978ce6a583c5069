// The matching screens on the virtual clock: the regular screen's
// opponents appear at the sorted moments its seeded generator drew, each
// at its own seat, and it is ready on the first frame 4 s after the
// record; a race's screen is ready once both the animation and the record
// are in, in either order.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "framework/event_ids_game.h"
#include "framework/uni_event.h"
#include "hall/match/matching_random.h"
#include "hall/match/ui_game_matching_panel.h"
#include "hall/match/ui_game_matching_panel_one_hundred_player.h"
#include "hall/userdata/user_info.h"
#include "platform/core/engine.h"

namespace Hall {
namespace {

using ClientFramework::Callback;
using ClientFramework::GameEventType;
using ClientFramework::UniEvent;

// Records the frame number of each ready event instead of a flag, so the tests can check both when
// a screen became ready and how often.
class MatchingPanelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    (void)UniEvent::AddListener<>(GameEventType::GameMatchUIReady, Callback<>(this, [this] {
                                    readyFrames.push_back(Platform::Time::frameCount());
                                  }));
  }
  // The listener captures this fixture, so the events are shut down before the fixture is
  // destroyed.
  void TearDown() override { UniEvent::Shutdown(); }

  // The list starts with the player's own entry, which gets no seat or moment on the screen:
  // Players(3) returns four entries and leads to three scheduled opponents.
  static std::vector<GameMessage::MSGGamePlayerData> Players(int opponents) {
    std::vector<GameMessage::MSGGamePlayerData> players(1);
    players[0].uid = UserInfo::Instance().UserId();
    for (int i = 0; i < opponents; ++i) {
      GameMessage::MSGGamePlayerData player;
      player.uid = 100 + i;
      player.userName = "bot " + std::to_string(i);
      players.push_back(player);
    }
    return players;
  }

  Platform::Engine engine;
  std::vector<std::int64_t> readyFrames;
};

TEST_F(MatchingPanelsTest, OpponentsAppearAtTheSeededMomentsAndTheScreenIsReadyFourSecondsAfterTheRecord) {
  UIGameMatchingPanel panel;
  // The clock is already 30 frames on when the record comes, so a schedule counted from clock zero
  // instead of from the record would fail the checks below.
  for (int i = 0; i < 30; ++i) engine.Step();
  MatchingRandom::Instance().Seed(2024);
  panel.Open(5);
  panel.SetRecord(5, Players(3));
  // Taken with no engine step since SetRecord, so it is the moment from which the panel's times
  // count.
  const Platform::Micros arrived = Platform::Time::NowMicros();
  const std::vector<double> times = panel.ShowTimes();
  ASSERT_EQ(times.size(), 3u);
  EXPECT_TRUE(std::is_sorted(times.begin(), times.end()));
  EXPECT_GE(times.front(), 0.0);
  EXPECT_LE(times.back(), UIGameMatchingPanel::WaitTime - 0.5);
  // The set drops duplicates, so three elements mean that no two opponents share a seat; its last
  // element is the highest seat number.
  const std::set<int> seats(panel.Seats().begin(), panel.Seats().end());
  EXPECT_EQ(seats.size(), 3u);
  EXPECT_LT(*seats.rbegin(), UIGameMatchingPanel::kPresetSeats);

  // The same seed draws the same schedule.
  UIGameMatchingPanel again;
  // The generator is one shared instance and the first panel has already drawn from it, so it has
  // to be seeded again to repeat the schedule.
  MatchingRandom::Instance().Seed(2024);
  again.SetRecord(5, Players(3));
  EXPECT_EQ(again.ShowTimes(), times);
  EXPECT_EQ(again.Seats(), panel.Seats());

  std::int64_t expectedReady = -1;
  // The frame limit ends the loop if the screen never becomes ready; the size check after it then
  // fails instead of the test hanging.
  while (readyFrames.empty() && Platform::Time::frameCount() < 1000) {
    engine.Step();
    panel.Tick();
    const double elapsed = Platform::MicrosToSeconds(Platform::Time::NowMicros() - arrived);
    // Noted before the break below, so that the first frame at or past the wait time is known even
    // when the screen becomes ready on that same frame.
    if (expectedReady < 0 && elapsed >= UIGameMatchingPanel::WaitTime) expectedReady = Platform::Time::frameCount();
    if (!readyFrames.empty()) break;
    // The number of drawn moments already reached. With moments 0.5, 1.2 and 3.0 and 1.3 s
    // elapsed, two opponents must be showing, no more and no fewer.
    const int due = static_cast<int>(std::count_if(times.begin(), times.end(), [elapsed](double t) { return elapsed >= t; }));
    ASSERT_EQ(panel.Shown(), due) << "at " << elapsed << " s";
  }
  EXPECT_EQ(panel.Shown(), 3);
  // The added one is the player, who is not among the shown opponents: 3 + 1 of 5.
  EXPECT_EQ(UIGameMatchingPanel::CountText(panel.Shown() + 1, 5), "4/5 Players");
  ASSERT_EQ(readyFrames.size(), 1u);
  EXPECT_EQ(readyFrames[0], expectedReady);
  for (int i = 0; i < 120; ++i) {
    engine.Step();
    panel.Tick();
  }
  EXPECT_EQ(readyFrames.size(), 1u) << "the screen is ready once";
}

// Seven opponents are cut to the five seats, and the list of moments is cut with them, so every
// scheduled appearance has a seat of its own.
TEST_F(MatchingPanelsTest, MoreOpponentsThanSeatsFillEverySeatOnce) {
  UIGameMatchingPanel panel;
  MatchingRandom::Instance().Seed(5);
  panel.SetRecord(8, Players(7));
  EXPECT_EQ(panel.ShowTimes().size(), 5u);
  const std::set<int> seats(panel.Seats().begin(), panel.Seats().end());
  EXPECT_EQ(seats.size(), 5u);
}

TEST_F(MatchingPanelsTest, ARaceScreenIsReadyOnceBothTheAnimationAndTheRecordAreInEitherOrder) {
  for (bool recordFirst : {true, false}) {
    SCOPED_TRACE(recordFirst ? "record first" : "animation first");
    readyFrames.clear();
    UIGameMatchingPanelOneHundredPlayer panel;
    panel.Open();
    // The generator is not seeded here, so only the ranges of the two drawn counts are checked.
    EXPECT_GE(panel.CountFrom(), 12);
    EXPECT_LE(panel.CountFrom(), 20);
    EXPECT_GE(panel.CountTo(), 42);
    EXPECT_LE(panel.CountTo(), 100);
    if (recordFirst) panel.DataCompleted();
    int frames = 0;
    // Both conditions are needed. With the record already in, the end of the animation fires the
    // event and clears spineCompleted within the same tick, so the flag alone would never be seen
    // set.
    while (!panel.spineCompleted && readyFrames.empty() && frames < 600) {
      engine.Step();
      panel.Tick();
      ++frames;
    }
    // The animation ends after its own length, not before.
    EXPECT_GE(frames, static_cast<int>(UIGameMatchingPanelOneHundredPlayer::kAnimationSeconds * 60) - 1);
    EXPECT_EQ(readyFrames.size(), recordFirst ? 1u : 0u);
    // No tick follows: when the animation is already over, DataCompleted itself has to fire the
    // event.
    if (!recordFirst) panel.DataCompleted();
    EXPECT_EQ(readyFrames.size(), 1u);
    // Firing the event puts both flags back, so a leftover flag cannot make the screen ready again
    // by itself.
    EXPECT_FALSE(panel.dataCompleted);
    EXPECT_FALSE(panel.spineCompleted);
  }
}

}  // namespace
}  // namespace Hall
