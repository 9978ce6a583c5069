#pragma once
// A headless display at the default window size (621 x 1104, half the design
// size) drawing a fresh engine's scene, with helpers to place coloured boxes
// and sprites by design coordinates from the top left, and a small sprite set
// made for the test.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/sdl/display.h"
#include "platform/sdl/png_file.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite_set.h"
#include "tests/platform/core/scratch_folder.h"

namespace Platform::Testing {

inline bool Near(Rgba8 a, Rgba8 b, int tolerance = 6) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline std::string Describe(Rgba8 c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

inline Rgba8 ToRgba8(Color c) {
  auto channel = [](float v) { return static_cast<std::uint8_t>(std::lround(v * 255.0f)); };
  return {channel(c.r), channel(c.g), channel(c.b), 255};
}

#define EXPECT_PIXEL(image, x, y, colour)                                                         \
  EXPECT_TRUE(::Platform::Testing::Near((image).At(x, y), colour))                               \
      << "at (" << (x) << ", " << (y) << ") found " << ::Platform::Testing::Describe((image).At(x, y)) \
      << ", wanted " << ::Platform::Testing::Describe(colour)

class DisplayTest : public ::testing::Test {
 protected:
  static constexpr Rgba8 kRed{255, 0, 0, 255};
  static constexpr Rgba8 kGreen{0, 255, 0, 255};
  static constexpr Rgba8 kBlue{0, 0, 255, 255};
  static constexpr Rgba8 kWhite{255, 255, 255, 255};
  static constexpr Rgba8 kBlack{0, 0, 0, 255};
  static constexpr Rgba8 kYellow{255, 255, 0, 255};
  static constexpr Rgba8 kFrame{32, 32, 32, 255};

  void SetUp() override {
    engine = std::make_unique<Engine>();
    DisplayOptions options;
    options.kind = DisplayKind::Headless;
    auto made = Display::Create(options);
    ASSERT_TRUE(made.ok()) << made.error();
    display = std::move(made.value());
    display->Attach(*engine);
    canvas = &SceneObject::Create("Canvas");
    canvas->transform().SetAnchorMin({0, 0});
    canvas->transform().SetAnchorMax({1, 1});
    canvas->transform().SetSizeDelta({0, 0});
    canvas->AddComponent<CanvasScaler>();
  }

  void TearDown() override {
    engine.reset();
    display.reset();
  }

  // A rectangle whose top-left corner is (x, y) design units from the
  // screen's top left.
  SceneObject& Place(const std::string& name, float x, float y, float w, float h, SceneObject* parent = nullptr) {
    SceneObject& object = SceneObject::Create(name, parent != nullptr ? parent : canvas);
    auto& t = object.transform();
    t.SetAnchorMin({0, 1});
    t.SetAnchorMax({0, 1});
    t.SetPivot({0, 1});
    t.SetAnchoredPosition({x, -y});
    t.SetSizeDelta({w, h});
    return object;
  }

  Image& Box(const std::string& name, float x, float y, float w, float h, Color color, SceneObject* parent = nullptr) {
    Image& image = Place(name, x, y, w, h, parent).AddComponent<Image>();
    image.SetColor(color);
    return image;
  }

  // Two sprites in one picture: "quad" (64 x 64, red top left, green top
  // right, blue bottom left, white bottom right) and "frame" (64 x 64, a
  // 16-pixel dark border round a yellow middle, sliced at 16).
  std::shared_ptr<const SpriteSet> TestSprites() {
    if (_sprites) return _sprites;
    RgbaImage picture(128, 64);
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) {
        const bool right = x >= 32, bottom = y >= 32;
        picture.Set(x, y, bottom ? (right ? kWhite : kBlue) : (right ? kGreen : kRed));
        const bool border = x < 16 || y < 16 || x >= 48 || y >= 48;
        picture.Set(64 + x, y, border ? kFrame : kYellow);
      }
    }
    const std::string png = (scratch.path() / "test.png").string();
    EXPECT_TRUE(WritePng(png, picture).ok());
    const std::string index = (scratch.path() / "test.sprites.json").string();
    std::ofstream(index) << R"({ "image": "test.png", "sprites": [
        { "name": "quad", "rect": [0, 0, 64, 64] },
        { "name": "frame", "rect": [64, 0, 64, 64], "border": { "left": 16, "right": 16, "top": 16, "bottom": 16 } } ] })";
    auto loaded = SpriteSet::LoadFile(index);
    EXPECT_TRUE(loaded.ok()) << loaded.error();
    _sprites = loaded.ok() ? loaded.value() : nullptr;
    return _sprites;
  }

  // Steps one frame and reads it back through a PNG file, as a screenshot is.
  // With FENNIC_TEST_FRAMES set to a folder, the frame is kept there under the
  // test's name, to be looked at.
  RgbaImage Frame() {
    engine->Step();
    std::string path = (scratch.path() / "frame.png").string();
    if (const char* keep = std::getenv("FENNIC_TEST_FRAMES"); keep != nullptr) {
      path = std::string(keep) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png";
    }
    Status saved = display->SaveScreenshot(path);
    EXPECT_TRUE(saved.ok()) << saved.message();
    auto read = ReadPng(path);
    EXPECT_TRUE(read.ok()) << read.error();
    return read.ok() ? std::move(read.value()) : RgbaImage(1, 1);
  }

  ScratchFolder scratch;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<Display> display;
  SceneObject* canvas = nullptr;

 private:
  std::shared_ptr<const SpriteSet> _sprites;
};

}  // namespace Platform::Testing
