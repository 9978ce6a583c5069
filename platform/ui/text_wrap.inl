#pragma once
// Template body of WrapLines (text_measurer.h).

#include "platform/core/utf8.h"

namespace Platform {

template <typename Advance>
std::vector<std::string> WrapLines(std::string_view text, bool wrap, float wrapWidth, Advance advance) {
  std::vector<std::string> lines;
  const std::vector<char32_t> chars = Utf8::Decode(text);
  std::vector<char32_t> line;
  float lineWidth = 0.0f;
  // Index in `line` just after the last place it may break.
  std::size_t breakAt = 0;

  auto flush = [&](std::size_t count) {
    std::vector<char32_t> head(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(count));
    while (!head.empty() && head.back() == U' ') head.pop_back();
    lines.push_back(Utf8::Encode(head));
    line.erase(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(count));
    while (!line.empty() && line.front() == U' ') line.erase(line.begin());
    lineWidth = 0.0f;
    for (char32_t c : line) lineWidth += advance(c);
    breakAt = 0;
  };

  for (char32_t c : chars) {
    if (c == U'\n') {
      flush(line.size());
      continue;
    }
    const float w = advance(c);
    if (wrap && wrapWidth > 0.0f && lineWidth + w > wrapWidth && !line.empty() && c != U' ') {
      // Break at the last opportunity, or inside the word when there is none.
      flush(breakAt > 0 ? breakAt : line.size());
    }
    if (Utf8::IsWideCodepoint(c) && !line.empty()) breakAt = line.size();
    line.push_back(c);
    lineWidth += w;
    if (c == U' ' || Utf8::IsWideCodepoint(c)) breakAt = line.size();
  }
  flush(line.size());
  return lines;
}

}  // namespace Platform
