/*
 * Checks the random waits between failed attempts: each failure draws a wait from zero up to a cap
 * that doubles, and a success brings back the first cap. The random source is passed in, so seeded
 * or scripted numbers make the draws repeatable. Failed and IsDue accept a time or else read the
 * unscaled frame clock, which is why the fixture resets Time around each test.
 */
#include "platform/core/backoff.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/core/split_mix64.h"

namespace Platform {
namespace {

class BackoffTest : public ::testing::Test {
 protected:
  void SetUp() override { Time::Reset(); }
  void TearDown() override { Time::Reset(); }
};

TEST_F(BackoffTest, CapStartsAtHalfASecondAndDoublesToThirtySeconds) {
  struct Case {
    int n;
    Micros cap;
  };
  // Doubling 16 s would give 32 s, so the cap holds at 30 s from failure 6 on. At 1000, doubling
  // without a limit would overflow.
  for (Case c : {Case{0, 500'000}, Case{1, 1'000'000}, Case{2, 2'000'000}, Case{3, 4'000'000}, Case{4, 8'000'000},
                 Case{5, 16'000'000}, Case{6, 30'000'000}, Case{7, 30'000'000}, Case{1000, 30'000'000}}) {
    EXPECT_EQ(Backoff::Cap(c.n), c.cap) << c.n;
  }
}

// Worked out by hand from SplitMix64(7) and the bounded draw: these are the
// waits every build gives for that source.
TEST_F(BackoffTest, WaitsArePinnedForAFixedSource) {
  Backoff backoff(SplitMix64(7));
  // The cap grows, not the wait itself: the fifth wait, 873394, is shorter than the fourth. One
  // extra draw would shift the values after it.
  const std::vector<Micros> expected = {437004, 892899, 889962, 2662201, 873394, 2600312, 2571142, 11807784, 16798141};
  for (std::size_t n = 0; n < expected.size(); ++n) {
    EXPECT_EQ(backoff.Failed(0), expected[n]) << "failure " << n;
    EXPECT_EQ(backoff.Failures(), static_cast<int>(n) + 1);
  }
}

TEST_F(BackoffTest, WaitsReachBothEndsOfTheRangeAndNeverPassTheCap) {
  // Outputs this close to 2^64 are never rejected; these two land on the
  // ends of [0, 0.5 s].
  const std::uint64_t top = UINT64_MAX - (UINT64_MAX % 500'001) - 1;  // == 500000 mod 500001
  const std::uint64_t bottom = top + 1;                               // == 0 mod 500001
  std::vector<std::uint64_t> outputs = {top, bottom};
  std::size_t next = 0;
  // There are two outputs for two failures, so a second draw within one Failed would run past the
  // end.
  Backoff scripted([&] { return outputs[next++]; });
  EXPECT_EQ(scripted.Failed(0), 500'000);
  // Brings the cap back to 0.5 s; otherwise the second draw would be over a 1 s range.
  scripted.Succeeded();
  EXPECT_EQ(scripted.Failed(0), 0);

  Backoff backoff(SplitMix64(11));
  for (int n = 0; n < 200; ++n) {
    const Micros wait = backoff.Failed(0);
    ASSERT_GE(wait, 0);
    ASSERT_LE(wait, Backoff::Cap(n)) << n;
  }
}

TEST_F(BackoffTest, NextAttemptIsDueOnTheFirstFrameAtOrPastTheWait) {
  Backoff backoff(SplitMix64(7));
  EXPECT_TRUE(backoff.IsDue());  // the first attempt goes at once

  VirtualClock clock;
  // Moves the clock off zero first, so the test shows that the wait is added to the current time.
  for (int i = 0; i < 10; ++i) Time::BeginFrame(clock.NextFrame(60));
  const Micros failedAt = Time::UnscaledNowMicros();
  const Micros wait = backoff.Failed();  // 437004 us: 26.2 frames at 60 fps
  EXPECT_EQ(backoff.NextAttemptAt(), failedAt + wait);

  Time::SetTimeScale(0.0f);  // a paused game still retries
  int frames = 0;
  while (!backoff.IsDue()) {
    Time::BeginFrame(clock.NextFrame(60));
    ++frames;
  }
  EXPECT_EQ(frames, 27);
  EXPECT_GE(Time::UnscaledNowMicros(), failedAt + wait);
  // One frame earlier the wait was not over, so the attempt came due on the first possible frame.
  EXPECT_LT(Time::UnscaledNowMicros() - VirtualClock::FrameMicros(60), failedAt + wait);
}

TEST_F(BackoffTest, SuccessStartsAgainFromHalfASecond) {
  Backoff backoff(SplitMix64(3));
  for (int n = 0; n < 8; ++n) backoff.Failed(0);
  EXPECT_FALSE(backoff.IsDue(0));
  backoff.Succeeded();
  EXPECT_EQ(backoff.Failures(), 0);
  EXPECT_TRUE(backoff.IsDue(0));
  // A single draw could be short by luck even under a 30 s cap; a hundred in a row make that
  // implausible.
  for (int i = 0; i < 100; ++i) {
    EXPECT_LE(backoff.Failed(0), Backoff::kFirstCap);
    backoff.Succeeded();
  }
}

}  // namespace
}  // namespace Platform
