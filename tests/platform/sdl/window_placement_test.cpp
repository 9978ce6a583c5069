// The window opens where the last one was left, as large as it was, and
// fullscreen again when it was; a place off every display (a screen since
// unplugged) or a size no window can have is not used. The placement goes
// through the stored preferences whole or not at all.

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/player_prefs.h"
#include "platform/sdl/display.h"
#include "platform/sdl/window_placement_prefs.h"

namespace Platform::Testing {
namespace {

std::unique_ptr<Display> Window(std::optional<WindowPlacement> placement) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  DisplayOptions options;
  options.width = 360;
  options.height = 640;
  options.placement = placement;
  auto made = Display::Create(options);
  EXPECT_TRUE(made.ok()) << made.error();
  return made.ok() ? std::move(made.value()) : nullptr;
}

TEST(WindowPlacement, AWindowOpensAtItsRememberedSizeUnlessThatIsOffEveryDisplay) {
  struct Case {
    const char* what;
    WindowPlacement placement;
    int width, height;
    bool fullscreen;
  };
  const Case cases[] = {
      {"on the display", {40, 30, 300, 533, false}, 300, 533, false},
      {"fullscreen again", {40, 30, 300, 533, true}, 300, 533, true},
      {"off every display", {-5000, -5000, 300, 533, false}, 360, 640, false},
      {"too small a window", {40, 30, 20, 20, false}, 360, 640, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    std::unique_ptr<Display> display = Window(each.placement);
    ASSERT_NE(display, nullptr);
    const std::optional<WindowPlacement> now = display->Placement();
    ASSERT_TRUE(now.has_value());
    EXPECT_EQ(now->width, each.width);
    EXPECT_EQ(now->height, each.height);
    EXPECT_EQ(now->fullscreen, each.fullscreen);
  }
}

TEST(WindowPlacement, ThePlacementIsStoredWholeOrReadAsNone) {
  PlayerPrefs::UseMemoryOnly();
  EXPECT_FALSE(LoadWindowPlacement("TestWindow").has_value());
  SaveWindowPlacement("TestWindow", {12, 34, 540, 960, true});
  const std::optional<WindowPlacement> read = LoadWindowPlacement("TestWindow");
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->x, 12);
  EXPECT_EQ(read->y, 34);
  EXPECT_EQ(read->width, 540);
  EXPECT_EQ(read->height, 960);
  EXPECT_TRUE(read->fullscreen);
  PlayerPrefs::DeleteKey("TestWindowHeight");
  EXPECT_FALSE(LoadWindowPlacement("TestWindow").has_value());
}

TEST(WindowPlacement, OtherDisplaysHaveNoPlacement) {
  DisplayOptions options;
  options.kind = DisplayKind::Headless;
  auto made = Display::Create(options);
  ASSERT_TRUE(made.ok());
  EXPECT_FALSE(made.value()->Placement().has_value());
}

}  // namespace
}  // namespace Platform::Testing
