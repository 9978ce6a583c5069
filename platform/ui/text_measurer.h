#pragma once
// How much room a text takes. The display backend installs a measurer that
// asks the real font; until then (and headless) a monospace estimate keeps
// layout working: every character advances a fixed share of the font size.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

struct TextMeasureRequest {
  std::string_view text;  // UTF-8
  int fontSize = 14;
  float lineSpacing = 1.0f;
  bool bold = false;
  // Wrap at word boundaries to `wrapWidth` (in the text's own units); off: one line per "\n".
  bool wrap = false;
  float wrapWidth = 0.0f;
};

struct TextMeasurement {
  float width = 0.0f;   // the widest line
  float height = 0.0f;  // all lines
  // The text broken into the lines it is drawn in (after wrapping).
  std::vector<std::string> lines;
};

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual TextMeasurement Measure(const TextMeasureRequest& request) const = 0;

  // The installed measurer; the monospace estimate when none is.
  static const TextMeasurer& Current();
  // Null restores the estimate.
  static void Install(std::shared_ptr<const TextMeasurer> measurer);
};

// Latin characters advance 0.55 of the font size (0.6 bold), wide ones (CJK)
// a whole font size; a line is 1.2 font sizes times the line spacing.
class MonospaceTextMeasurer final : public TextMeasurer {
 public:
  static constexpr float kAdvance = 0.55f;
  static constexpr float kBoldAdvance = 0.6f;
  static constexpr float kLineHeight = 1.2f;

  TextMeasurement Measure(const TextMeasureRequest& request) const override;
};

// Greedy word wrap shared by measurers: breaks at spaces and beside wide
// characters, and inside a word only when the word alone is wider than the
// line. `advance` gives one code point's width.
template <typename Advance>
std::vector<std::string> WrapLines(std::string_view text, bool wrap, float wrapWidth, Advance advance);

}  // namespace Platform

#include "platform/ui/text_wrap.inl"
