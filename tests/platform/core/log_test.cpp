/*
 * Checks the logger by collecting its lines in a ScopedLogCapture and looking at the records
 * afterwards, then checks how Result and Status carry a value or a failure. Level and switches are
 * set through static calls on Log, not on the capture.
 */
#include "platform/core/log.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/core/result.h"

namespace Platform {
namespace {

TEST(LogTest, CaptureSeesLinesAtOrAboveTheLevel) {
  ScopedLogCapture capture;
  Log::Info("Tag", "value ", 42, " done");
  Log::SetLevel(LogLevel::Warning);
  Log::Info("Tag", "hidden");
  Log::Error("Tag", "shown");
  // The first line was logged before the level was raised, so it counts along with the error.
  ASSERT_EQ(capture.Records().size(), 2u);
  EXPECT_EQ(capture.Records()[0].text, "value 42 done");
  EXPECT_EQ(capture.Records()[1].level, LogLevel::Error);
  EXPECT_FALSE(capture.Contains("hidden"));
}

TEST(LogTest, LinesFromManyThreadsAllArrive) {
  ScopedLogCapture capture;
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < 500; ++i) Log::Info("Worker", t, ":", i);
    });
  }
  // Joining first means all 4000 lines have been logged before they are counted.
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(capture.Records().size(), 8u * 500u);
}

TEST(LogTest, SwitchesAreOffUntilSet) {
  EXPECT_FALSE(Log::Switch("DEBUG_HTTP"));
  Log::SetSwitch("DEBUG_HTTP", true);
  EXPECT_TRUE(Log::Switch("DEBUG_HTTP"));
  // Turned off again so the flag does not stay set after this test.
  Log::SetSwitch("DEBUG_HTTP", false);
  EXPECT_FALSE(Log::Switch("DEBUG_HTTP"));
}

TEST(LogTest, ParseLevel) {
  LogLevel level = LogLevel::Info;
  EXPECT_TRUE(Log::ParseLevel("debug", level));
  EXPECT_EQ(level, LogLevel::Debug);
  EXPECT_FALSE(Log::ParseLevel("loud", level));
  // A name it does not know leaves the output argument as it was.
  EXPECT_EQ(level, LogLevel::Debug);
}

Result<int> Half(int n) {
  if (n % 2 != 0) return Result<int>::Fail("odd", 4000);
  return n / 2;
}

TEST(ResultTest, CarriesValueOrReason) {
  Result<int> good = Half(8);
  ASSERT_TRUE(good.ok());
  EXPECT_EQ(*good, 4);
  Result<int> bad = Half(3);
  ASSERT_FALSE(bad.ok());
  EXPECT_EQ(bad.error(), "odd");
  EXPECT_EQ(bad.status().code(), 4000);
  // value_or gives its fallback for a failed result.
  EXPECT_EQ(bad.value_or(-1), -1);
  EXPECT_TRUE(Status::Ok().ok());
  EXPECT_FALSE(Status::Fail("x").ok());
}

}  // namespace
}  // namespace Platform
