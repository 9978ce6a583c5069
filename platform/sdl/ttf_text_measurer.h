#pragma once
// Text measured with the real fonts the display draws with (DejaVu Sans and
// DejaVu Sans Bold), so wrapping, preferred sizes and what is drawn agree.
// Installed by the drawing displays; falls back to the monospace estimate
// (with one log line) when the fonts are missing.

#include <string_view>

#include "platform/sdl/fonts.h"
#include "platform/ui/text_measurer.h"

namespace Platform {

class TtfTextMeasurer final : public TextMeasurer {
 public:
  TextMeasurement Measure(const TextMeasureRequest& request) const override;

  // Height of one line at `fontSize` (design units) before line spacing.
  static float LineHeight(int fontSize, bool bold);
  // Width of one line of text (no wrapping) at `fontSize`.
  static float LineWidth(std::string_view line, int fontSize, bool bold);
  static std::string_view FaceFor(bool bold) { return bold ? kDefaultBoldFontFace : kDefaultFontFace; }
};

}  // namespace Platform
