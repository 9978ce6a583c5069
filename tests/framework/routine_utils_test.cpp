/*
 * Drives the scheduling utility on a virtual clock, so tests can name the exact frame in which a
 * call must arrive. A frame is Time::BeginFrame, which moves the clock, followed by Update, which
 * runs whatever is due; callbacks note the frame count and the tests compare the lists. The second
 * and loop lists are static and outlive a test, so callbacks added to them are removed again. The
 * later tests follow an application resume through UniEvent to listeners that record the step
 * number they receive.
 */
#include "framework/routine_utils.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/uni_event.h"
#include "platform/core/log.h"

namespace ClientFramework {
namespace {

using Platform::Time;
using Platform::VirtualClock;
using Frames = std::vector<std::int64_t>;

// The clock and the event listeners are global state, so both are reset around a test. GoogleTest
// builds a new fixture for each test, which also gives each one a fresh RoutineUtils.
class RoutineUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override { Time::Reset(); }
  void TearDown() override {
    UniEvent::Shutdown();
    Time::Reset();
  }

  // One frame of the loop: time advances, then the utility's end-of-frame pass.
  void Frame(Platform::Micros micros = VirtualClock::FrameMicros(60)) {
    // The clock has to move first: Update compares due times with the current time and would
    // otherwise be one frame behind.
    Time::BeginFrame(micros);
    routines.Update();
  }
  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  // Notes the frame in which a call arrives.
  std::function<void()> Note(Frames& into) {
    // Holds the list by reference, so the list must live until the call has run or been stopped.
    return [&into] { into.push_back(Time::frameCount()); };
  }

  RoutineUtils routines;
};

TEST_F(RoutineUtilsTest, SecondTickFollowsTheIntegerClockAndNeverDrifts) {
  Frames seconds;
  int loops = 0;
  // Kept as named objects because Remove is later given the same callback that was added.
  const Callback<> onSecond(this, [&seconds] { seconds.push_back(Time::frameCount()); });
  const Callback<> onLoop(this, [&loops] { ++loops; });
  RoutineUtils::SecondUpdate().Add(onSecond);
  RoutineUtils::LoopUpdate().Add(onLoop);
  RunFrames(600);
  RoutineUtils::SecondUpdate().Remove(onSecond);
  RoutineUtils::LoopUpdate().Remove(onLoop);
  // 60 frames of 16667 us make 1000020 us, 20 us over a second. After ten seconds the excess is
  // 200 us, still far below one frame, so the tenth tick stays on frame 600: 599 x 16667 = 9983533
  // falls short.
  EXPECT_EQ(seconds, (Frames{60, 120, 180, 240, 300, 360, 420, 480, 540, 600}));
  EXPECT_EQ(loops, 600);
}

TEST_F(RoutineUtilsTest, AtMostOneSecondTickPerFrame) {
  Frames seconds;
  const Callback<> onSecond(this, [&seconds] { seconds.push_back(Time::frameCount()); });
  RoutineUtils::SecondUpdate().Add(onSecond);
  Frame(3'500'000);  // one long frame owes three ticks
  RunFrames(3);
  RoutineUtils::SecondUpdate().Remove(onSecond);
  // The ticks owed are paid one per frame, on frames 1, 2 and 3. Frame 4 gets none.
  EXPECT_EQ(seconds, (Frames{1, 2, 3}));
  // What is left of 3.5 seconds after three ticks is 0.5, plus the three short frames that
  // followed. The remainder is carried on, not thrown away.
  EXPECT_GT(routines.secondNow(), 0.5f);
}

TEST_F(RoutineUtilsTest, DelayEndsOnTheFirstLaterFrameThatReachesTheTime) {
  Frames zero;
  Frames half;
  Frames halfLater;
  routines.Delay(0, Note(zero));
  routines.Delay(0.5, Note(half));
  EXPECT_TRUE(zero.empty());  // never synchronous
  RunFrames(10);
  routines.Delay(0.5, Note(halfLater));  // begun at 10 x 16667 us
  // Frame 10 has ended, so this one runs on frame 11, in the same list as the earlier zero delay.
  routines.Delay(0, Note(zero));
  RunFrames(40);
  // 30 x 16667 = 500010 >= 500000; 40 x 16667 = 666680 >= 666670 > 39 x 16667.
  EXPECT_EQ(zero, (Frames{1, 11}));
  EXPECT_EQ(half, (Frames{30}));
  EXPECT_EQ(halfLater, (Frames{40}));
}

TEST_F(RoutineUtilsTest, ZeroDelayFromInsideAPassWaitsForTheNextFrame) {
  Frames inner;
  // The outer call runs in the pass of frame 1, where the inner delay is already due by the clock.
  // It still waits for frame 2; otherwise a call that schedules itself with no delay could keep a
  // single pass going forever.
  routines.Delay(0, [&] { routines.Delay(0, Note(inner)); });
  RunFrames(3);
  EXPECT_EQ(inner, (Frames{2}));
}

TEST_F(RoutineUtilsTest, DelayFrameCountsEndOfFramePoints) {
  Frames now;
  Frames one;
  Frames two;
  Frames chained;
  Time::BeginFrame(VirtualClock::FrameMicros(60));  // frame 1, before its end
  routines.DelayFrame(0, Note(now));
  routines.DelayFrame(1, Note(one));
  routines.DelayFrame(2, Note(two));
  // The first wait ends with frame 1 and the second is counted from there, so the inner call lands
  // on frame 2.
  routines.DelayFrame(1, [&] { routines.DelayFrame(1, Note(chained)); });
  EXPECT_EQ(now, (Frames{1}));  // zero points: at once
  // Ends the frame begun by hand above. Frame() would start frame 2 instead and move the results
  // by one.
  routines.Update();
  RunFrames(3);
  EXPECT_EQ(one, (Frames{1}));
  EXPECT_EQ(two, (Frames{2}));
  EXPECT_EQ(chained, (Frames{2}));
}

TEST_F(RoutineUtilsTest, DelayLoopsCallEachIndexThenFinish) {
  // Describes one loop: how to start it, the frames in which its step runs and the frame in which
  // it finishes. Frame 0 means inside the starting call, before any frame has begun.
  struct Case {
    const char* name;
    std::function<void(RoutineUtils&, std::function<void(int)>, std::function<void()>)> start;
    Frames calls;
    std::int64_t finished;
  };
  const std::vector<Case> cases = {
      // Each wait begins on the frame the previous call ran: 500010 -> 1000020 -> 1500030.
      {"DelayLoop", [](RoutineUtils& r, auto call, auto done) { r.DelayLoop(3, 0.5, call, done); }, {30, 60, 90}, 90},
      {"DelayLoopWithoutFirst",
       [](RoutineUtils& r, auto call, auto done) { r.DelayLoopWithoutFirst(3, 0.5, call, done); },
       {0, 30, 60},
       60},
      {"DelayFrameLoop",
       [](RoutineUtils& r, auto call, auto done) { r.DelayFrameLoop(3, 2, call, done); },
       {2, 4, 6},
       6},
      {"DelayFrameLoopWithoutFirst",
       [](RoutineUtils& r, auto call, auto done) { r.DelayFrameLoopWithoutFirst(3, 2, call, done); },
       {0, 2, 4},
       4},
      {"DelayFrameLoop(firstDelay)",
       [](RoutineUtils& r, auto call, auto done) { r.DelayFrameLoop(2, 1, true, call, done); },
       {1, 2},
       2},
      {"empty loop", [](RoutineUtils& r, auto call, auto done) { r.DelayLoop(0, 0.5, call, done); }, {}, 0},
  };
  for (const Case& c : cases) {
    // Puts the clock back to frame 0, so the expected frames of a case do not depend on those
    // before it. The utility itself is reused.
    Time::Reset();
    Frames calls;
    int expectedIndex = 0;
    std::int64_t finished = -1;
    c.start(
        routines,
        [&](int i) {
          // Checks that the indexes arrive as 0, 1, 2 without gaps or repeats.
          EXPECT_EQ(i, expectedIndex++) << c.name;
          calls.push_back(Time::frameCount());
        },
        [&] { finished = Time::frameCount(); });
    // Longer than the slowest case, which finishes on frame 90, so nothing is still pending when
    // the next case resets the clock.
    RunFrames(100);
    EXPECT_EQ(calls, c.calls) << c.name;
    EXPECT_EQ(finished, c.finished) << c.name;
  }
}

TEST_F(RoutineUtilsTest, LerpToTargetStepsEverySecondFrameAndEndsExactly) {
  std::vector<std::pair<std::int64_t, float>> values;
  Frames completed;
  routines.LerpToTarget(
      0.0f, 100.0f, 1.0f, [&](float v) { values.emplace_back(Time::frameCount(), v); }, Note(completed));
  RunFrames(70);
  ASSERT_EQ(values.size(), 30u);  // frames 2, 4, ..., 58, then the end value on frame 60
  EXPECT_EQ(values.front().first, 2);
  // Two frames have passed, 33334 us of the one second, so the first value is about 3.33 of 100.
  EXPECT_FLOAT_EQ(values.front().second, 100.0f * 2 * 16667 / 1'000'000);
  EXPECT_EQ(values[28].first, 58);
  // Frame 60 is at 1000020 us, past the full second. The value is the exact target rather than one
  // computed from the time, and completion comes in the same frame.
  EXPECT_EQ(values.back(), (std::pair<std::int64_t, float>{60, 100.0f}));
  EXPECT_EQ(completed, (Frames{60}));
}

TEST_F(RoutineUtilsTest, LerpShowsTheEndOnReachingItAndCompletesOncePast) {
  std::vector<std::pair<std::int64_t, double>> values;
  Frames completed;
  routines.LerpToTarget(
      10.0, 20.0, 0.5, [&](double v) { values.emplace_back(Time::frameCount(), v); }, Note(completed));
  // Quarter-second frames put frame 2 at exactly 500000 us, the boundary this test is after. Frame
  // 3 is the first beyond it, and completes without showing the value again.
  for (int i = 0; i < 4; ++i) Frame(250'000);
  // Frame 2 lands exactly on the time: the end value, but not yet complete.
  EXPECT_EQ(values, (std::vector<std::pair<std::int64_t, double>>{{2, 20.0}}));
  EXPECT_EQ(completed, (Frames{3}));

  values.clear();
  completed.clear();
  // With no duration the next frame is already past the end, so the target and the completion
  // arrive together and the start value is never shown. The clock was not reset, hence frame 5.
  routines.LerpToTarget(
      1.0f, 2.0f, 0.0f, [&](float v) { values.emplace_back(Time::frameCount(), v); }, Note(completed));
  Frame();
  EXPECT_EQ(values, (std::vector<std::pair<std::int64_t, double>>{{5, 2.0}}));
  EXPECT_EQ(completed, (Frames{5}));
}

TEST_F(RoutineUtilsTest, StoppedCallsNeverRun) {
  Frames calls;
  const RoutineUtils::Handle stopped = routines.Delay(0.1, Note(calls));
  // Declared before the loop because the step needs its own handle, which is known once
  // DelayFrameLoop has returned. The first step runs a frame later, when the variable is filled.
  RoutineUtils::Handle self = 0;
  self = routines.DelayFrameLoop(5, 1, [&](int) {
    // Adding 100 tells these entries apart from the plain frame numbers written by Note: 101 is
    // the loop in frame 1.
    calls.push_back(100 + Time::frameCount());
    EXPECT_TRUE(routines.Stop(self));
  });
  EXPECT_TRUE(routines.Stop(stopped));
  EXPECT_FALSE(routines.Stop(stopped));
  routines.DelayFrame(3, Note(calls));
  Frame();
  // Drops the call due at frame 3, which would have added a 3 to the list.
  routines.StopAll();
  RunFrames(20);
  EXPECT_EQ(calls, (Frames{101}));
}

TEST_F(RoutineUtilsTest, FailingCallsAreLoggedAndDoNotStopTheRest) {
  Frames calls;
  int seconds = 0;
  const Callback<> throwing(this, [] { throw std::runtime_error("loop broke"); });
  const Callback<> onSecond(&seconds, [&seconds] { ++seconds; });
  RoutineUtils::LoopUpdate().Add(throwing);
  RoutineUtils::SecondUpdate().Add(onSecond);
  // Throws on its first step, in frame 1. The loop is then ended, while the call due in frame 2
  // and the second tick in frame 60 still have to arrive.
  routines.DelayFrameLoop(3, 1, [](int) { throw std::runtime_error("step broke"); });
  routines.DelayFrame(2, Note(calls));
  Platform::ScopedLogCapture log;
  RunFrames(60);
  RoutineUtils::LoopUpdate().Remove(throwing);
  RoutineUtils::SecondUpdate().Remove(onSecond);
  EXPECT_TRUE(log.Contains("loop broke"));
  EXPECT_TRUE(log.Contains("step broke"));
  EXPECT_EQ(calls, (Frames{2}));
  EXPECT_EQ(seconds, 1);
  EXPECT_FALSE(routines.Stop(1));  // the failing loop was ended
}

// Adds listeners for the two application events to the clock fixture. A focus event carries the
// step number, which is stored with the frame it came in, so one comparison covers both order and
// timing.
class StagedResumeTest : public RoutineUtilsTest {
 protected:
  void SetUp() override {
    RoutineUtilsTest::SetUp();
    ASSERT_TRUE(UniEvent::AddListener<int>(GameEventType::OnApplicationFocus,
                                           {this, [this](int step) { steps.emplace_back(Time::frameCount(), step); }})
                    .ok());
    ASSERT_TRUE(UniEvent::AddListener(GameEventType::OnApplicationPause, {this, [this] { ++pauses; }}).ok());
  }
  // The platform reports pause and resume at the start of a frame.
  void FrameWithPause(bool paused) {
    Time::BeginFrame(VirtualClock::FrameMicros(60));
    routines.OnApplicationPause(paused);
    routines.Update();
  }

  std::vector<std::pair<std::int64_t, int>> steps;
  int pauses = 0;
};

TEST_F(StagedResumeTest, ResumeWorkIsSpreadOverFiveFramesInOrder) {
  RunFrames(9);
  FrameWithPause(true);
  EXPECT_EQ(pauses, 1);
  FrameWithPause(false);  // frame 11 is the first after the resume
  RunFrames(20);
  // The resume is reported in frame 11, the first step follows one frame later and the others two
  // frames apart, ending in frame 20.
  EXPECT_EQ(steps, (std::vector<std::pair<std::int64_t, int>>{{12, 0}, {14, 1}, {16, 2}, {18, 3}, {20, 4}}));
  EXPECT_FALSE(routines.onApplicationFocusEventItem.enable);
  EXPECT_EQ(routines.onApplicationFocusEventItem.eventTypeString, "OnApplicationFocus");
}

TEST_F(StagedResumeTest, SecondResumeWithinTheStepsContinuesThem) {
  FrameWithPause(false);  // frame 1
  RunFrames(4);
  FrameWithPause(true);
  // The steps begun in frame 1 are at number 2 here. They go on to 3 in frame 8; a restart would
  // have sent 0 again.
  FrameWithPause(false);  // frame 7, while the steps run
  RunFrames(10);
  EXPECT_EQ(steps, (std::vector<std::pair<std::int64_t, int>>{{2, 0}, {4, 1}, {6, 2}, {8, 3}, {10, 4}}));
  // Once finished, a new resume starts over from the first step.
  steps.clear();
  FrameWithPause(false);
  RunFrames(2);
  // 17 frames have passed, so this resume is frame 18 and its first step frame 19. The next would
  // come in frame 21, after the two frames run here.
  EXPECT_EQ(steps, (std::vector<std::pair<std::int64_t, int>>{{19, 0}}));
}

TEST(DistributedEventItemTest, SecondItemsTickOnTheSecondListAndLeaveItWhenDestroyed) {
  Time::Reset();
  std::vector<int> payloads;
  ASSERT_TRUE(UniEvent::AddListener<int>(4001, {&payloads, [&payloads](int n) { payloads.push_back(n); }}).ok());
  // The list is shared by the process, so the test compares with the count found at the start
  // instead of assuming it is empty.
  const std::size_t before = RoutineUtils::SecondUpdate().Count();
  {
    RoutineUtils routines;
    // Declared after the utility, so it is destroyed first. The end of this block is what takes it
    // off the second list, as checked below.
    DistributedEventItem item(4001, 3, EDistributedType::Second, 1);
    EXPECT_EQ(RoutineUtils::SecondUpdate().Count(), before + 1);
    item.Start();
    // Five seconds for three steps of one second each: the two spare seconds would expose a step
    // too many.
    for (int frame = 0; frame < 60 * 5; ++frame) {
      Time::BeginFrame(VirtualClock::FrameMicros(60));
      routines.Update();
    }
    EXPECT_FALSE(item.enable);
  }
  EXPECT_EQ(payloads, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(RoutineUtils::SecondUpdate().Count(), before);
  UniEvent::Shutdown();
  Time::Reset();
}

TEST(RoutineUtilsInstanceTest, OneInstancePerProcess) {
  EXPECT_EQ(RoutineUtils::Instance(), nullptr);
  {
    RoutineUtils first;
    EXPECT_EQ(RoutineUtils::Instance(), &first);
    Platform::ScopedLogCapture log;
    // Constructing another instance while one exists logs a message, and the existing one stays
    // registered. At the end of the block this one is destroyed before first.
    RoutineUtils second;
    EXPECT_TRUE(log.Contains("RoutineUtils instance already created."));
    EXPECT_EQ(RoutineUtils::Instance(), &first);
  }
  EXPECT_EQ(RoutineUtils::Instance(), nullptr);
}

}  // namespace
}  // namespace ClientFramework
