// What the headless display draws, read back through its PNG screenshot. The
// screen is 621 x 1104 pixels, half the design size, so a design rectangle
// lands at half its coordinates.

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/layout_file.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_mask.h"
#include "tests/platform/sdl/display_fixture.h"

namespace Platform::Testing {
namespace {

using RenderTest = DisplayTest;

TEST_F(RenderTest, AKnownLayoutDrawsItsColoursInDrawingOrder) {
  // Two boxes on a grey background, from a layout file; positions are design
  // units from the top left corner of the screen.
  const std::string text = R"({ "version": 1, "root": {
      "name": "Known", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0] },
      "components": [ { "kind": "Image", "color": "#333333" } ],
      "children": [
        { "name": "Red", "rect": { "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                                   "position": [100, -100], "size": [400, 200] },
          "components": [ { "kind": "Image", "color": "#FF0000" } ] },
        { "name": "Blue", "rect": { "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                                    "position": [300, -150], "size": [400, 200] },
          "components": [ { "kind": "Image", "color": "#0000FF" } ] } ] } })";
  UiAssets assets;
  auto layout = LayoutFile::Parse("known.layout.json", text, assets);
  ASSERT_TRUE(layout.ok()) << layout.error();
  ASSERT_TRUE((*layout)->Instantiate(canvas).ok());
  const RgbaImage frame = Frame();
  ASSERT_EQ(frame.width, 621);
  ASSERT_EQ(frame.height, 1104);
  const Rgba8 background{51, 51, 51, 255};
  EXPECT_PIXEL(frame, 60, 60, kRed);
  EXPECT_PIXEL(frame, 200, 100, kBlue);  // where they overlap the later sibling is on top
  EXPECT_PIXEL(frame, 340, 170, kBlue);
  EXPECT_PIXEL(frame, 40, 40, background);
  EXPECT_PIXEL(frame, 260, 60, background);
  EXPECT_PIXEL(frame, 600, 1090, background);
}

TEST_F(RenderTest, SpritesKeepTheirOrientationAndTint) {
  Image& plain = Box("Plain", 0, 0, 400, 400, Color::White());
  plain.SetSprite(TestSprites()->Find("quad"));
  Image& tinted = Box("Tinted", 600, 0, 400, 400, Color(0.5f, 0.5f, 1.0f));
  tinted.SetSprite(TestSprites()->Find("quad"));
  const RgbaImage frame = Frame();
  EXPECT_PIXEL(frame, 50, 50, kRed);
  EXPECT_PIXEL(frame, 150, 50, kGreen);
  EXPECT_PIXEL(frame, 50, 150, kBlue);
  EXPECT_PIXEL(frame, 150, 150, kWhite);
  EXPECT_PIXEL(frame, 450, 150, (Rgba8{128, 128, 255, 255}));  // white times the tint
  EXPECT_PIXEL(frame, 350, 50, (Rgba8{128, 0, 0, 255}));
}

TEST_F(RenderTest, OverrideSpriteShowsInsteadAndCanvasGroupsFade) {
  Image& image = Box("Switched", 0, 0, 400, 400, Color::White());
  image.SetSprite(TestSprites()->Find("quad"));
  image.SetOverrideSprite(TestSprites()->Find("frame"));
  SceneObject& faded = Place("Faded", 600, 0, 400, 400);
  faded.AddComponent<CanvasGroup>().SetAlpha(0.5f);
  Box("Red", 0, 0, 400, 400, Color(1, 0, 0), &faded);
  const RgbaImage frame = Frame();
  EXPECT_PIXEL(frame, 100, 100, kYellow);  // the middle of "frame", not the white of "quad"
  EXPECT_PIXEL(frame, 400, 100, (Rgba8{128, 0, 0, 255}));  // half red over black
}

TEST_F(RenderTest, NineSliceKeepsItsBordersWhereASimpleImageStretchesThem) {
  Image& sliced = Box("Sliced", 0, 0, 800, 400, Color::White());
  sliced.SetSprite(TestSprites()->Find("frame"));
  sliced.SetType(ImageType::Sliced);
  Image& simple = Box("Simple", 0, 600, 800, 400, Color::White());
  simple.SetSprite(TestSprites()->Find("frame"));
  const RgbaImage frame = Frame();
  // Sliced: the 16-unit border is 8 pixels all round.
  EXPECT_PIXEL(frame, 4, 100, kFrame);
  EXPECT_PIXEL(frame, 396, 100, kFrame);
  EXPECT_PIXEL(frame, 200, 4, kFrame);
  EXPECT_PIXEL(frame, 200, 196, kFrame);
  EXPECT_PIXEL(frame, 20, 100, kYellow);
  EXPECT_PIXEL(frame, 200, 100, kYellow);
  // Simple: the border grows with the picture, to a quarter of each side.
  EXPECT_PIXEL(frame, 60, 400, kFrame);
  EXPECT_PIXEL(frame, 200, 400, kYellow);
}

TEST_F(RenderTest, FilledImagesShowTheirShare) {
  Image& horizontal = Box("Horizontal", 0, 0, 400, 100, Color::White());
  horizontal.SetType(ImageType::Filled);
  horizontal.SetFillMethod(FillMethod::Horizontal);
  horizontal.SetFillAmount(0.5f);
  Image& vertical = Box("Vertical", 600, 0, 100, 400, Color::White());
  vertical.SetType(ImageType::Filled);
  vertical.SetFillMethod(FillMethod::Vertical);
  vertical.SetFillAmount(0.25f);  // from the bottom
  Image& radial = Box("Radial", 0, 600, 400, 400, Color::White());
  radial.SetType(ImageType::Filled);
  radial.SetFillMethod(FillMethod::Radial360);
  radial.SetFillAmount(0.25f);  // clockwise from the bottom: the lower left quarter
  const RgbaImage frame = Frame();
  EXPECT_PIXEL(frame, 50, 25, kWhite);
  EXPECT_PIXEL(frame, 150, 25, kBlack);
  EXPECT_PIXEL(frame, 325, 190, kWhite);
  EXPECT_PIXEL(frame, 325, 120, kBlack);
  EXPECT_PIXEL(frame, 50, 450, kWhite);   // lower left
  EXPECT_PIXEL(frame, 150, 450, kBlack);  // lower right
  EXPECT_PIXEL(frame, 50, 350, kBlack);   // upper left
}

TEST_F(RenderTest, RotationTurnsAndACardFlipSquashes) {
  Image& turned = Box("Turned", 100, 100, 400, 100, Color(1, 0, 0));
  turned.transform().SetPivot({0.5f, 0.5f});
  turned.transform().SetAnchoredPosition({300, -150});  // centre at (300, 150)
  turned.transform().SetLocalEulerAngles({0, 0, 90});
  Image& flipping = Box("Flipping", 700, 100, 400, 400, Color::White());
  flipping.SetSprite(TestSprites()->Find("quad"));
  flipping.transform().SetPivot({0.5f, 0.5f});
  flipping.transform().SetAnchoredPosition({900, -300});  // centre at (900, 300)
  flipping.transform().SetLocalEulerAngles({0, 60, 0});   // half its width seen edge-on
  const RgbaImage frame = Frame();
  // Upright now: 50 pixels wide, 200 tall, about (150, 75).
  EXPECT_PIXEL(frame, 150, 75 - 60, kRed);
  EXPECT_PIXEL(frame, 150, 75 + 90, kRed);
  EXPECT_PIXEL(frame, 150 + 60, 75, kBlack);
  EXPECT_PIXEL(frame, 150, 75 + 110, kBlack);
  // 200 pixels wide squashed to 100, about (450, 150): red and green stay on their sides.
  EXPECT_PIXEL(frame, 450 - 30, 150 - 50, kRed);
  EXPECT_PIXEL(frame, 450 + 30, 150 - 50, kGreen);
  EXPECT_PIXEL(frame, 450 - 70, 150 - 50, kBlack);
  EXPECT_PIXEL(frame, 450 + 70, 150 - 50, kBlack);
}

TEST_F(RenderTest, MasksClipWhatLiesBelowThem) {
  SceneObject& viewport = Place("Viewport", 0, 0, 400, 400);
  viewport.AddComponent<RectMask2D>();
  Box("Content", 200, 200, 400, 400, Color(1, 0, 0), &viewport);
  // A scaled sprite is copied at its drawn size on first use; the clip holds for it too.
  Box("Sprite", 300, 0, 300, 100, Color::White(), &viewport).SetSprite(TestSprites()->Find("quad"));
  Box("Outside", 0, 600, 100, 100, Color(0, 0, 1));  // not below the mask: drawn whole
  for (int frameNumber = 0; frameNumber < 2; ++frameNumber) {
    const RgbaImage frame = Frame();
    EXPECT_PIXEL(frame, 150, 150, kRed);
    EXPECT_PIXEL(frame, 250, 150, kBlack);
    EXPECT_PIXEL(frame, 150, 250, kBlack);
    EXPECT_PIXEL(frame, 25, 325, kBlue);
    EXPECT_PIXEL(frame, 180, 10, kRed);
    EXPECT_PIXEL(frame, 250, 10, kBlack);
  }
}

TEST_F(RenderTest, RawImagesShowTheirPartOfThePicture) {
  RawImage& raw = Place("Raw", 0, 0, 400, 400).AddComponent<RawImage>();
  raw.SetTexture(TestSprites()->Image());
  raw.SetUvRect({0.5f, 0.0f, 0.5f, 1.0f});  // the right half: "frame"
  const RgbaImage frame = Frame();
  EXPECT_PIXEL(frame, 100, 100, kYellow);
  EXPECT_PIXEL(frame, 10, 100, kFrame);
}

TEST_F(RenderTest, InactiveObjectsDisabledGraphicsAndClearColoursDrawNothing) {
  Box("Inactive", 0, 0, 200, 200, Color(1, 0, 0)).sceneObject().SetActive(false);
  Box("Disabled", 300, 0, 200, 200, Color(1, 0, 0)).SetEnabled(false);
  Box("Clear", 600, 0, 200, 200, Color(1, 0, 0, 0));
  const RgbaImage frame = Frame();
  EXPECT_PIXEL(frame, 50, 50, kBlack);
  EXPECT_PIXEL(frame, 200, 50, kBlack);
  EXPECT_PIXEL(frame, 350, 50, kBlack);
}

TEST_F(RenderTest, AResizedSurfaceRescalesTheCanvas) {
  // The canvas scaler fits the design size to whatever surface it is given.
  engine->scene().SetScreenSize({1242, 2208});
  Box("Red", 100, 100, 400, 200, Color(1, 0, 0));
  engine->Step();  // the scaler applies the new size
  EXPECT_FLOAT_EQ(engine->scene().rootScale(), 1.0f);
  engine->scene().SetScreenSize(display->size());
  const RgbaImage frame = Frame();
  EXPECT_PIXEL(frame, 60, 60, kRed);
  EXPECT_PIXEL(frame, 240, 140, kRed);
  EXPECT_PIXEL(frame, 260, 160, kBlack);
}

TEST_F(RenderTest, PicturesThatCannotBeShownAreLoggedOnceAndDrawNothing) {
  ScopedLogCapture capture;
  // A PNG header claiming 60000 x 60000 pixels, and bytes that are no picture at all.
  std::vector<std::uint8_t> huge = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                    0, 0, 0xEA, 0x60, 0, 0, 0xEA, 0x60, 8, 6, 0, 0, 0};
  auto claimed = Texture::FromPngBytes("huge.png", huge);
  ASSERT_TRUE(claimed.ok()) << claimed.error();
  RawImage& big = Place("Huge", 0, 0, 400, 400).AddComponent<RawImage>();
  big.SetTexture(*claimed);
  std::vector<std::uint8_t> garbage = huge;
  garbage[20] = 0;
  garbage[21] = 0;
  garbage[22] = 0;
  garbage[23] = 16;  // 60000 x 16: small enough to try, but the data is not there
  auto broken = Texture::FromPngBytes("broken.png", garbage);
  ASSERT_TRUE(broken.ok()) << broken.error();
  RawImage& bad = Place("Broken", 600, 0, 400, 400).AddComponent<RawImage>();
  bad.SetTexture(*broken);
  Frame();
  const RgbaImage frame = Frame();
  EXPECT_PIXEL(frame, 100, 100, kBlack);
  EXPECT_PIXEL(frame, 400, 100, kBlack);
  int lines = 0;
  for (const LogRecord& record : capture.Records()) lines += record.tag == "Display";
  EXPECT_EQ(lines, 2);
  EXPECT_TRUE(capture.Contains("too large"));
}

TEST(DisplayKindsTest, OnlyADrawnFrameCanBeCaptured) {
  for (DisplayKind kind : {DisplayKind::Null, DisplayKind::Headless}) {
    DisplayOptions options;
    options.kind = kind;
    auto display = Display::Create(options);
    ASSERT_TRUE(display.ok()) << display.error();
    EXPECT_FALSE((*display)->CaptureLastFrame().ok());
    EXPECT_EQ((*display)->size(), (Vector2{621, 1104}));
  }
  DisplayOptions bad;
  bad.kind = DisplayKind::Headless;
  bad.width = 0;
  EXPECT_FALSE(Display::Create(bad).ok());
}

}  // namespace
}  // namespace Platform::Testing
