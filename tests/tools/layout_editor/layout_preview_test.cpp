// The preview picture: the canvas area as drawn, without the slot texts and
// the capture frame, written to the data folder and set as the layout's preview.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/sdl/png_file.h"
#include "tests/tools/layout_editor/editor_fixture.h"

namespace Tessary::Controller::Testing {
namespace {

// One slot left of the centre, one right and lower, behind it.
constexpr const char* kTwoSlots = R"({ "version": 1, "layouts": [
  { "id": 1, "default": true, "slots": [
    { "id": 2, "layer": 1, "position": [200, -100] },
    { "id": 1, "layer": 0, "position": [-300, 200] } ] } ] })";

// The canvas is 1242 x 1400 with the layout's origin at its centre.
Platform::Rgba8 PixelAt(const Platform::RgbaImage& picture, float x, float y) {
  return picture.At(static_cast<int>(621.0f + x), static_cast<int>(700.0f - y));
}

bool Near(Platform::Rgba8 pixel, Platform::Color color) {
  auto close = [](std::uint8_t channel, float value) { return std::abs(channel - value * 255.0f) <= 3.0f; };
  return close(pixel.r, color.r) && close(pixel.g, color.g) && close(pixel.b, color.b);
}

TEST(LayoutPreview, ThePictureShowsTheCardOutlinesWhereTheSlotsAreAndNoTexts) {
  EditorFixture editor({.fileText = kTwoSlots, .draws = true});
  editor.Load(1);
  LayoutCreator& creator = editor.creator();
  creator.MakeLayoutPreview();
  EXPECT_FALSE(creator.Preview._areaView->activeSelf());
  EXPECT_EQ(editor.CardOf(1)->ContentGroup->alpha(), 0.0f);
  for (int frame = 0; frame < 10 && creator.Preview.Capturing(); ++frame) editor.Frames();
  ASSERT_FALSE(creator.Preview.Capturing());
  EXPECT_TRUE(creator.Preview._areaView->activeSelf());
  EXPECT_EQ(editor.CardOf(1)->ContentGroup->alpha(), 1.0f);

  const std::filesystem::path file = editor.folder() / "data/LayoutPreviews/Preview_1.png";
  Platform::Result<Platform::RgbaImage> picture = Platform::ReadPng(file.string());
  ASSERT_TRUE(picture) << picture.error();
  ASSERT_EQ(picture->width, 1242);
  ASSERT_EQ(picture->height, 1400);
  const OverlapingTool& colours = creator.Overlaping;
  // Card faces where the slots are (the centre, where the hidden text would be), outlines at their edges.
  EXPECT_TRUE(Near(PixelAt(*picture, -300, 200), colours.NotOverlappedCardColor));
  EXPECT_TRUE(Near(PixelAt(*picture, 200, -100), colours.NotOverlappedCardColor));
  EXPECT_TRUE(Near(PixelAt(*picture, -300, 200 + 20), colours.NotOverlappedCardColor)) << "no text drawn";
  EXPECT_FALSE(Near(PixelAt(*picture, -300 - 49, 200), colours.NotOverlappedCardColor)) << "the outline";
  EXPECT_FALSE(Near(PixelAt(*picture, 200 + 49, -100), colours.NotOverlappedCardColor)) << "the outline";
  // The canvas elsewhere, and no capture frame at the area's edge.
  const Platform::Rgba8 canvas = PixelAt(*picture, 0, -500);
  EXPECT_FALSE(Near(canvas, colours.NotOverlappedCardColor));
  EXPECT_EQ(PixelAt(*picture, -620, 0), canvas);
  EXPECT_EQ(PixelAt(*picture, 0, 699), canvas);

  ASSERT_NE(creator.OpenLayout()->Preview, nullptr);
  EXPECT_EQ(creator.OpenLayout()->Preview->Reference(), "layout_previews/Preview_1");
}

}  // namespace
}  // namespace Tessary::Controller::Testing
