// The demo's panels scene from outside: a headless run of the tour answers
// the message box twice and reaches every panel it means to tap.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

#include "tests/platform/sdl/binary_dir.h"

namespace {

// The status stays -1 when the pipe cannot be opened or the command does not exit normally, a
// value neither test accepts.
struct DemoRun {
  int status = -1;
  std::string output;
};

DemoRun RunDemo(const std::string& arguments) {
  // popen passes on standard output alone; joining standard error to it lets the tests count log
  // lines from both streams in one text.
  const std::string command = Platform::Testing::BinaryDir() + "/bin/fennic-demo " + arguments + " 2>&1";
  DemoRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 4096> chunk{};
  while (std::fgets(chunk.data(), static_cast<int>(chunk.size()), pipe) != nullptr) run.output += chunk.data();
  const int status = ::pclose(pipe);
  // pclose returns a wait status, not the exit code, so the 2 of a usage error has to be unpacked
  // first.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

int Count(const std::string& text, const std::string& fragment) {
  int count = 0;
  // The search resumes one character after each match, so overlapping matches count too: "aa" is
  // found twice in "aaa".
  for (auto at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++count;
  return count;
}

TEST(FennicDemoPanels, TheHeadlessTourTapsThroughEveryLayerAndBothMessages) {
  const DemoRun run = RunDemo("--headless --scene panels");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(Count(run.output, "nothing to tap"), 0) << run.output;
  EXPECT_EQ(Count(run.output, "[error]"), 0) << run.output;
  EXPECT_EQ(Count(run.output, "message box OK: entering the hall"), 2) << run.output;
  for (const char* panel : {"open UIHall", "open UIProfile", "open UISettings", "open UIGameEndNow", "open UITipMsg"}) {
    // At least two, so further openings of a panel do not fail the test.
    EXPECT_GE(Count(run.output, panel), 2) << panel << "\n" << run.output;
  }
  EXPECT_EQ(Count(run.output, "tour frame 360: stack the second dialog again"), 1) << run.output;
}

TEST(FennicDemoPanels, AnUnknownSceneIsAUsageError) {
  EXPECT_EQ(RunDemo("--headless --scene nowhere").status, 2);
}

}  // namespace
