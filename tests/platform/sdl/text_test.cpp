// Texts: measured with the fonts they are drawn with, wrapped within their
// width, and drawn where their alignment says.

#include <gtest/gtest.h>

#include <sstream>

#include "platform/sdl/ttf_text_measurer.h"
#include "platform/ui/text.h"
#include "tests/platform/sdl/display_fixture.h"

namespace Platform::Testing {
namespace {

using TextTest = DisplayTest;

// The columns and rows where anything is drawn, within a screen rectangle.
struct Ink {
  int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
  bool any() const { return right >= 0; }
};

Ink InkIn(const RgbaImage& frame, int x0, int y0, int x1, int y1) {
  Ink ink;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (frame.At(x, y).r > 128) {
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
      }
    }
  }
  return ink;
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

TEST_F(TextTest, TheDisplayMeasuresWithTheRealFont) {
  TextMeasureRequest request;
  request.text = "Wide WWW and narrow iii";
  request.fontSize = 40;
  const TextMeasurement real = TextMeasurer::Current().Measure(request);
  EXPECT_FLOAT_EQ(real.width, TtfTextMeasurer::LineWidth(request.text, 40, false));
  // "W" is far wider than "i" in DejaVu Sans; an estimate gives them one width.
  request.text = "WWWW";
  const float wide = TextMeasurer::Current().Measure(request).width;
  request.text = "iiii";
  const float narrow = TextMeasurer::Current().Measure(request).width;
  EXPECT_GT(wide, narrow * 2.5f);
  request.bold = true;
  EXPECT_GT(TextMeasurer::Current().Measure(request).width, narrow);
}

TEST_F(TextTest, WrappedLinesFitTheirWidthAndKeepEveryWord) {
  const std::string text =
      "The stock recycles top first so the next pass draws in the same order, and a card that cannot move shakes.";
  for (float width : {300.0f, 520.0f, 900.0f}) {
    TextMeasureRequest request;
    request.text = text;
    request.fontSize = 40;
    request.wrap = true;
    request.wrapWidth = width;
    const TextMeasurement measured = TextMeasurer::Current().Measure(request);
    ASSERT_GT(measured.lines.size(), 1u) << width;
    std::vector<std::string> rejoined;
    for (std::size_t i = 0; i < measured.lines.size(); ++i) {
      const std::string& line = measured.lines[i];
      EXPECT_LE(TtfTextMeasurer::LineWidth(line, 40, false), width + 1.0f) << "\"" << line << "\" at " << width;
      for (const std::string& word : Words(line)) rejoined.push_back(word);
      // Greedy: the next line's first word would not have fitted on this one.
      if (i + 1 < measured.lines.size()) {
        const std::string longer = line + " " + Words(measured.lines[i + 1]).front();
        EXPECT_GT(TtfTextMeasurer::LineWidth(longer, 40, false), width) << "\"" << longer << "\"";
      }
    }
    EXPECT_EQ(rejoined, Words(text)) << width;
    EXPECT_LE(measured.width, width + 1.0f);
    EXPECT_FLOAT_EQ(measured.height, measured.lines.size() * TtfTextMeasurer::LineHeight(40, false));
  }
}

TEST_F(TextTest, DrawnTextSitsWhereItsAlignmentSays) {
  // Three labels in boxes 800 design units wide (400 pixels), 200 tall.
  const std::pair<TextAnchor, float> cases[] = {
      {TextAnchor::MiddleLeft, 0}, {TextAnchor::MiddleCenter, 300}, {TextAnchor::LowerRight, 600}};
  for (const auto& [anchor, y] : cases) {
    Text& text = Place("Label", 100, y, 800, 200).AddComponent<Text>();
    text.SetText("Klondike 123");
    text.SetFontSize(60);
    text.SetColor(Color(1, 0, 0));
    text.SetAlignment(anchor);
  }
  const RgbaImage frame = Frame();
  const float measured = TtfTextMeasurer::LineWidth("Klondike 123", 60, false) * 0.5f;  // in pixels
  const Ink left = InkIn(frame, 40, 0, 500, 110);
  const Ink centre = InkIn(frame, 40, 150, 500, 260);
  const Ink right = InkIn(frame, 40, 300, 500, 410);
  ASSERT_TRUE(left.any() && centre.any() && right.any());
  // Ink lies a few pixels inside the advance box (the glyphs' side bearings).
  EXPECT_NEAR(left.left, 50, 3);
  EXPECT_LE(left.right - left.left, measured + 1);
  EXPECT_GE(left.right - left.left, measured * 0.94f);
  EXPECT_NEAR((centre.left + centre.right) / 2.0, 250, 3);
  EXPECT_NEAR(right.right, 450, 3);
  // Vertically: the middle ones are centred on their box, the lower one near its bottom.
  EXPECT_NEAR((left.top + left.bottom) / 2.0, 50, 6);
  EXPECT_GT(right.bottom, 380);
}

TEST_F(TextTest, AWrappedLabelDrawsOneRowOfInkPerLine) {
  Text& text = Place("Paragraph", 0, 0, 600, 1000).AddComponent<Text>();
  text.SetText("one two three four five six seven eight nine ten eleven twelve");
  text.SetFontSize(50);
  text.SetColor(Color(1, 0, 0));
  text.SetWrap(true);
  const std::size_t lines = text.Measure().lines.size();
  ASSERT_GE(lines, 3u);
  const RgbaImage frame = Frame();
  // Count the bands of rows with ink, and check nothing passes the box's right edge.
  int bands = 0;
  bool inBand = false;
  for (int y = 0; y < 500; ++y) {
    const bool ink = InkIn(frame, 0, y, 621, y + 1).any();
    if (ink && !inBand) ++bands;
    inBand = ink;
  }
  EXPECT_EQ(bands, static_cast<int>(lines));
  EXPECT_FALSE(InkIn(frame, 302, 0, 621, 500).any());
}

}  // namespace
}  // namespace Platform::Testing
