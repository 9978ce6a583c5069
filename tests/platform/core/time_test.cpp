/*
 * Checks the clocks and the integer microsecond bookkeeping of Time, whose state is static and so
 * is reset around each test.
 */
#include "platform/core/time.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

class TimeTest : public ::testing::Test {
 protected:
  void SetUp() override { Time::Reset(); }
  void TearDown() override { Time::Reset(); }

  void Frames(int count, int fps) {
    VirtualClock clock;
    // The clock is local to the call, so time adds up in Time itself across calls.
    for (int i = 0; i < count; ++i) Time::BeginFrame(clock.NextFrame(fps));
  }
};

TEST_F(TimeTest, VirtualFrameAddsCeilingOfOneSecondOverRate) {
  struct Case { int fps; Micros frame; };
  // Rounding up makes a second's worth of frames reach at least one second: 60 * 16667 = 1000020.
  for (Case c : {Case{60, 16667}, Case{300, 3334}, Case{1, 1'000'000}, Case{30, 33334}, Case{120, 8334}}) {
    EXPECT_EQ(VirtualClock::FrameMicros(c.fps), c.frame) << c.fps;
  }
}

TEST_F(TimeTest, TimeIsTheIntegerSumOfFrames) {
  Frames(60, 60);
  EXPECT_EQ(Time::frameCount(), 60);
  EXPECT_EQ(Time::NowMicros(), 60 * 16667);
  EXPECT_GE(Time::NowMicros(), kMicrosPerSecond);  // frame 60 reaches one second
}

TEST_F(TimeTest, TimeScaleAffectsScaledTimeOnly) {
  Time::SetTimeScale(0.5f);
  Frames(10, 60);
  EXPECT_EQ(Time::UnscaledNowMicros(), 10 * 16667);
  // Each frame is rounded before adding, giving 83340 rather than 83335.
  EXPECT_EQ(Time::NowMicros(), 10 * 8334);  // 8333.5 rounds half away from zero
  Time::SetTimeScale(0.0f);
  Frames(5, 60);
  EXPECT_EQ(Time::NowMicros(), 10 * 8334);
}

TEST_F(TimeTest, SecondsToMicrosRoundsUp) {
  EXPECT_EQ(SecondsToMicros(0.42), 420000);
  EXPECT_EQ(SecondsToMicros(1.0), 1000000);
  EXPECT_EQ(SecondsToMicros(0.0000015), 2);
}

TEST_F(TimeTest, RealClockClampsLongFrames) {
  RealClock clock(false);
  // Real time varies, so only the bounds can be checked.
  const Micros first = clock.NextFrame(60);
  EXPECT_GE(first, 0);
  EXPECT_LE(first, RealClock::kMaxFrame);
}

}  // namespace
}  // namespace Platform
