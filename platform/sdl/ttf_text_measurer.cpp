/*
 * Measures text with SDL_ttf fonts. Measure breaks the text into lines by summing single character
 * advances, then sizes those lines through LineWidth and LineHeight. Each of the three asks the
 * font cache for the face and size, and turns to the monospace figures when it gets no font.
 */
#include "platform/sdl/ttf_text_measurer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

#include "platform/sdl/internal/font_cache.h"
#include "platform/core/utf8.h"

namespace Platform {
namespace {

// Advances per code point, per font and size: wrapping asks for every
// character of every text each time a layout is measured.
float Advance(TTF_Font* font, int fontSize, bool bold, char32_t c) {
  // The font itself is not part of the key, so size and boldness must be enough to identify it, as
  // they are in Measure.
  static std::map<std::tuple<int, bool, char32_t>, float> cache;
  const auto key = std::make_tuple(fontSize, bold, c);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  int advance = 0;
  if (c > 0xFFFF || TTF_GlyphMetrics32(font, static_cast<Uint32>(c), nullptr, nullptr, nullptr, nullptr, &advance) != 0) {
    // Code points above 0xFFFF and failed lookups count as half the font size, in whole numbers:
    // size 17 gives 8. The result is cached like a real advance.
    advance = fontSize / 2;
  }
  cache.emplace(key, static_cast<float>(advance));
  return static_cast<float>(advance);
}

}  // namespace

float TtfTextMeasurer::LineHeight(int fontSize, bool bold) {
  TTF_Font* font = Internal::OpenFont(FaceFor(bold), fontSize);
  if (font == nullptr) return static_cast<float>(fontSize) * MonospaceTextMeasurer::kLineHeight;
  return static_cast<float>(TTF_FontLineSkip(font));
}

float TtfTextMeasurer::LineWidth(std::string_view line, int fontSize, bool bold) {
  if (line.empty()) return 0.0f;
  TTF_Font* font = Internal::OpenFont(FaceFor(bold), fontSize);
  if (font == nullptr) {
    return static_cast<float>(Utf8::CountCodepoints(line)) * static_cast<float>(fontSize) * MonospaceTextMeasurer::kAdvance;
  }
  int w = 0, h = 0;
  // A string_view need not end in a null character, which SDL_ttf relies on.
  const std::string text(line);
  if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0.0f;
  return static_cast<float>(w);
}

TextMeasurement TtfTextMeasurer::Measure(const TextMeasureRequest& request) const {
  TTF_Font* font = Internal::OpenFont(FaceFor(request.bold), request.fontSize);
  if (font == nullptr) return MonospaceTextMeasurer().Measure(request);
  auto advance = [&](char32_t c) { return Advance(font, request.fontSize, request.bold, c); };
  TextMeasurement out;
  out.lines = WrapLines(request.text, request.wrap, request.wrapWidth, advance);
  // Whole lines are measured afresh because kerning can make a line differ from the sum of its
  // advances.
  for (const std::string& line : out.lines) {
    out.width = std::max(out.width, LineWidth(line, request.fontSize, request.bold));
  }
  // Spacing scales the last line too: three lines of height 20 at spacing 1.5 give 90.
  out.height = static_cast<float>(out.lines.size()) * LineHeight(request.fontSize, request.bold) * request.lineSpacing;
  return out;
}

}  // namespace Platform
