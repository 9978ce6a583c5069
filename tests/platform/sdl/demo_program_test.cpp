// fennic-demo run as a program, headless, as CI and people run it.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "platform/sdl/png_file.h"
#include "tests/platform/core/scratch_folder.h"
#include "tests/platform/sdl/binary_dir.h"

namespace Platform::Testing {
namespace {

int RunDemo(const std::string& arguments) {
  const std::string command = "'" + BinaryDir() + "/bin/fennic-demo' " + arguments + " 2>/dev/null";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(DemoProgramTest, HeadlessItWritesTheScreenshotOfItsLastFrame) {
  ScratchFolder scratch;
  const std::string shot = (scratch.path() / "demo.png").string();
  ASSERT_EQ(RunDemo("--headless --frames 20 --screenshot '" + shot + "'"), 0);
  auto image = ReadPng(shot);
  ASSERT_TRUE(image.ok()) << image.error();
  EXPECT_EQ(image->width, 621);
  EXPECT_EQ(image->height, 1104);
  // The felt is green, the middle of the deal button is a lighter green, and
  // the title sits in white on the dark top bar.
  const Rgba8 felt = image->At(20, 800);
  EXPECT_GT(felt.g, felt.r + 40);
  const Rgba8 button = image->At(250, 1075);
  EXPECT_GT(button.g, 100);
  EXPECT_GT(button.g, button.r + 30);
  bool whiteInTitle = false;
  for (int x = 100; x < 520; ++x) whiteInTitle |= image->At(x, 45).r > 230 && image->At(x, 45).b > 230;
  EXPECT_TRUE(whiteInTitle);
}

TEST(DemoProgramTest, RefusesFlagsItDoesNotKnow) {
  EXPECT_EQ(RunDemo("--frames"), 2);
  EXPECT_EQ(RunDemo("--headless --frames -3"), 2);
  EXPECT_EQ(RunDemo("--colour"), 2);
}

}  // namespace
}  // namespace Platform::Testing
