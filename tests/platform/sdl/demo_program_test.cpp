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

TEST(DemoProgramTest, TheScreenFitsAnyWindowWholeWithBarsBesideIt) {
  ScratchFolder scratch;
  struct Case {
    const char* size;
    int width, height;
    int bar;  // a column inside the bar beside the screen, or -1 for none
  };
  for (const Case each : {Case{"800x600", 800, 600, 100}, Case{"621x770", 621, 770, 50}, Case{"540x960", 540, 960, -1}}) {
    SCOPED_TRACE(each.size);
    const std::string shot = (scratch.path() / "demo.png").string();
    ASSERT_EQ(RunDemo("--headless --frames 20 --size " + std::string(each.size) + " --screenshot '" + shot + "'"), 0);
    auto image = ReadPng(shot);
    ASSERT_TRUE(image.ok()) << image.error();
    EXPECT_EQ(image->width, each.width);
    EXPECT_EQ(image->height, each.height);
    // The deal button, low in the middle, is on the screen: nothing covers
    // it and it is not cut off.
    const Rgba8 button = image->At(each.width / 2 - 40, each.height - each.height / 40 - 4);
    EXPECT_GT(button.g, button.r + 30);
    if (each.bar >= 0) {
      const Rgba8 bar = image->At(each.bar / 2, each.height / 2);
      EXPECT_LT(bar.r + bar.g + bar.b, 30) << "a bar beside the portrait screen";
    }
  }
  EXPECT_EQ(RunDemo("--headless --size 0x600"), 2);
  EXPECT_EQ(RunDemo("--headless --size wide"), 2);
}

TEST(DemoProgramTest, RefusesFlagsItDoesNotKnow) {
  EXPECT_EQ(RunDemo("--frames"), 2);
  EXPECT_EQ(RunDemo("--headless --frames -3"), 2);
  EXPECT_EQ(RunDemo("--colour"), 2);
}

}  // namespace
}  // namespace Platform::Testing
