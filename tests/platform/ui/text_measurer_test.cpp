#include "platform/ui/text_measurer.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

TEST(MonospaceMeasurerTest, MeasuresLinesAndWideCharacters) {
  const MonospaceTextMeasurer m;
  TextMeasureRequest r;
  r.fontSize = 20;
  r.text = "abcd\nab";
  TextMeasurement out = m.Measure(r);
  // The longest line sets the width.
  EXPECT_FLOAT_EQ(out.width, 4 * 11.0f);
  EXPECT_FLOAT_EQ(out.height, 2 * 24.0f);
  r.text = "你好";
  EXPECT_FLOAT_EQ(m.Measure(r).width, 40.0f);
  r.text = "";
  out = m.Measure(r);
  // Empty text still counts as one line.
  EXPECT_EQ(out.lines.size(), 1u);
  EXPECT_FLOAT_EQ(out.width, 0.0f);
}

TEST(MonospaceMeasurerTest, WrapsAtWordsAndInsideLongWords) {
  const MonospaceTextMeasurer m;
  TextMeasureRequest r;
  r.fontSize = 20;  // 11 units per Latin character
  r.wrap = true;
  struct Case {
    const char* text;
    float width;
    std::vector<std::string> lines;
  };
  // An exact fit stays on the line: "ok 你" needs 33 + 20 = 53. Spaces at a break are dropped, even
  // two in a row, and wide characters may break anywhere between them.
  const Case cases[] = {
      {"one two three", 11 * 7, {"one two", "three"}},
      {"one two three", 11 * 13, {"one two three"}},
      {"abcdefghij", 11 * 4, {"abcd", "efgh", "ij"}},
      {"a  b", 11 * 1, {"a", "b"}},
      {"你好世界", 40, {"你好", "世界"}},
      {"ok 你好", 11 * 3 + 20, {"ok 你", "好"}},
  };
  for (const Case& c : cases) {
    r.text = c.text;
    r.wrapWidth = c.width;
    EXPECT_EQ(m.Measure(r).lines, c.lines) << c.text;
  }
}

TEST(TextMeasurerTest, AnInstalledMeasurerReplacesTheEstimate) {
  struct Fixed final : TextMeasurer {
    TextMeasurement Measure(const TextMeasureRequest&) const override { return {7, 9, {"x"}}; }
  };
  TextMeasurer::Install(std::make_shared<Fixed>());
  EXPECT_FLOAT_EQ(TextMeasurer::Current().Measure({}).width, 7.0f);
  // Installing null brings the estimate back, so the fixed measurer does not leak into later
  // tests.
  TextMeasurer::Install(nullptr);
  TextMeasureRequest r;
  r.text = "ab";
  EXPECT_NE(TextMeasurer::Current().Measure(r).width, 7.0f);
}

}  // namespace
}  // namespace Platform
