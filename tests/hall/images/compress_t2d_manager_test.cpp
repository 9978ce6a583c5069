/*
 * Drives CompressT2dManager from outside: photos of known colours go in, and the copy that comes
 * back is decoded and checked for size and pixels. The fixture loads the capture layout from the
 * hall package and holds the engine whose scene root that layout is put under. A test sets the
 * screen, gives the manager its layout and then captures, because the size of the copy follows
 * from the scale in force. The manager is a singleton, so a layout given to it stays until another
 * UseLayout call.
 */
#include "hall/images/compress_t2d_manager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/engine.h"
#include "platform/core/picture_codec.h"
#include "platform/core/scene_object.h"
#include "platform/sdl/offscreen_display.h"
#include "platform/ui/ui_assets.h"

namespace Hall {
namespace {

// A photo of `width` x `height`: a red middle square on a blue surround, so
// the middle crop shows red only.
CompressT2dManager::Picture Photo(int width, int height) {
  Platform::RgbaImage picture(width, height);
  // For 300 x 900 the side is 300, x0 is 0 and y0 is 300, so rows 300 to 599 are red across the
  // full width.
  const int side = std::min(width, height), x0 = (width - side) / 2, y0 = (height - side) / 2;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool middle = x >= x0 && x < x0 + side && y >= y0 && y < y0 + side;
      picture.Set(x, y, middle ? Platform::Rgba8{220, 30, 30, 255} : Platform::Rgba8{30, 30, 220, 255});
    }
  }
  auto png = Platform::EncodePng(picture);
  auto texture = Platform::Texture::FromPngBytes("photo", std::vector<std::uint8_t>(png->begin(), png->end()));
  return *texture;
}

class CompressT2dTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine = std::make_unique<Platform::Engine>();
    const std::filesystem::path file = std::filesystem::path(FENNIC_TEST_SOURCE_DIR) /
                                       "content/packages/HallPackage/ui/CompressT2dCanvas.layout.json";
    auto loaded = Platform::LayoutFile::LoadFile(file.string(), assets);
    ASSERT_TRUE(loaded) << loaded.error();
    layout = *loaded;
  }
  void TearDown() override { engine.reset(); }

  // The screen as a window of `width` pixels shows the 1242-wide design.
  void Screen(float width) {
    // A width of 621 gives a screen of 621 x 1104 and a root scale of 0.5.
    engine->scene().SetScreenSize({width, width * 2208.0f / 1242.0f});
    engine->scene().SetRootScale(width / 1242.0f);
  }
  // The callback writes to locals of this method, so it has to run before StartCapture returns.
  // The check on `called` also tells an answer of null from no answer at all.
  CompressT2dManager::Picture Capture(const CompressT2dManager::Picture& photo) {
    CompressT2dManager::Picture got;
    bool called = false;
    CompressT2dManager::Instance().StartCapture(photo, [&](CompressT2dManager::Picture p) {
      called = true;
      got = std::move(p);
    });
    EXPECT_TRUE(called);
    return got;
  }

  std::unique_ptr<Platform::Engine> engine;
  Platform::UiAssets assets;
  Platform::LayoutFilePtr layout;
};

TEST_F(CompressT2dTest, CopyIsTheMiddleSquareAt128DesignUnits) {
  Platform::ScopedOffscreenRenderer renderer;
  // The expected side is 128 times the scale with the fraction dropped: 414 / 1242 is a third, and
  // 42.67 becomes 42.
  const struct {
    float screenWidth;
    int photoWidth, photoHeight;
    int side;
  } cases[] = {{1242, 1024, 1024, 128}, {621, 1024, 768, 64}, {621, 300, 900, 64}, {414, 2048, 100, 42}};
  for (const auto& c : cases) {
    Screen(c.screenWidth);
    ASSERT_TRUE(CompressT2dManager::Instance().UseLayout(*layout, &engine->scene().root()));
    engine->Step();  // the previous case's layout goes
    const auto copy = Capture(Photo(c.photoWidth, c.photoHeight));
    ASSERT_NE(copy, nullptr) << c.screenWidth;
    EXPECT_EQ(copy->width, c.side) << c.screenWidth;
    EXPECT_EQ(copy->height, c.side) << c.screenWidth;
    auto pixels = Platform::DecodePicture(std::string(copy->encoded->begin(), copy->encoded->end()));
    ASSERT_TRUE(pixels);
    // Samples the centre and two opposite corners one pixel in; for a side of 42 these are 1, 21
    // and 40. A blue pixel of the surround, with red 30 and blue 220, would miss both limits, so a
    // crop that is off centre shows up here.
    for (auto [x, y] : {std::pair{1, 1}, {c.side / 2, c.side / 2}, {c.side - 2, c.side - 2}}) {
      const Platform::Rgba8 p = pixels->At(x, y);
      EXPECT_GT(p.r, 180) << c.screenWidth << " at " << x << "," << y;
      EXPECT_LT(p.b, 80) << c.screenWidth << " at " << x << "," << y;
      EXPECT_EQ(p.a, 255);
    }
    // The layout is hidden again between captures.
    EXPECT_FALSE(engine->scene().root().Find("CompressT2dCanvas")->activeSelf());
  }
}

TEST_F(CompressT2dTest, AnswersNoneWithoutLayoutOrRenderer) {
  Screen(621);
  ASSERT_TRUE(CompressT2dManager::Instance().UseLayout(*layout, &engine->scene().root()));
  EXPECT_EQ(Capture(Photo(64, 64)), nullptr);  // no off-screen renderer installed
  // From here a renderer exists, so the null answers below have other causes: first no photo, then
  // no layout.
  Platform::ScopedOffscreenRenderer renderer;
  EXPECT_EQ(Capture(nullptr), nullptr);
  auto broken = Platform::LayoutFile::Parse("broken.layout.json", R"({"version": 1, "root": {"name": "X"}})", assets);
  ASSERT_TRUE(broken) << broken.error();
  // This layout parses but is refused by UseLayout. The refusal also drops the good layout
  // accepted earlier, which is why HasCaptureLayout turns false.
  EXPECT_FALSE(CompressT2dManager::Instance().UseLayout(**broken, &engine->scene().root()));
  EXPECT_FALSE(CompressT2dManager::Instance().HasCaptureLayout());
  EXPECT_EQ(Capture(Photo(64, 64)), nullptr);
}

}  // namespace
}  // namespace Hall
