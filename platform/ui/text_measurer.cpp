/*
 * Holds the one installed measurer and supplies an estimate when there is none. The estimate wraps
 * first, then adds up each line with the same advance function, so line breaks and widths agree.
 */
#include "platform/ui/text_measurer.h"

#include <algorithm>

#include "platform/core/utf8.h"

namespace Platform {
namespace {

std::shared_ptr<const TextMeasurer>& Installed() {
  static std::shared_ptr<const TextMeasurer> measurer;
  return measurer;
}

}  // namespace

const TextMeasurer& TextMeasurer::Current() {
  static const MonospaceTextMeasurer estimate;
  const auto& installed = Installed();
  return installed ? *installed : estimate;
}

// May destroy the previous measurer, so a reference from Current() must not be kept across this
// call.
void TextMeasurer::Install(std::shared_ptr<const TextMeasurer> measurer) { Installed() = std::move(measurer); }

TextMeasurement MonospaceTextMeasurer::Measure(const TextMeasureRequest& request) const {
  const float size = static_cast<float>(request.fontSize);
  const float narrow = size * (request.bold ? kBoldAdvance : kAdvance);
  auto advance = [&](char32_t c) { return Utf8::IsWideCodepoint(c) ? size : narrow; };
  TextMeasurement out;
  out.lines = WrapLines(request.text, request.wrap, request.wrapWidth, advance);
  for (const std::string& line : out.lines) {
    float width = 0.0f;
    for (char32_t c : Utf8::Decode(line)) width += advance(c);
    out.width = std::max(out.width, width);
  }
  // Two lines at size 20 and spacing 1 give 2 * 20 * 1.2 = 48.
  out.height = static_cast<float>(out.lines.size()) * size * kLineHeight * request.lineSpacing;
  return out;
}

}  // namespace Platform
