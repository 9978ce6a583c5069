#pragma once
// UTF-8 for every text the process handles: the JSON writer and the message
// cipher refuse or repair what is not well-formed, and the widgets count,
// mask and cut what the player types by code point, never in the middle of a
// character. One decoder underneath all of them, so they agree on what a
// character is.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Utf8 {

// True when `text` is well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF).
bool IsValid(std::string_view text);

// A copy of `text` with every byte of an ill-formed sequence replaced by U+FFFD.
std::string Repaired(std::string_view text);

// Code points of a UTF-8 text. An ill-formed sequence reads as one U+FFFD: its
// lead byte and the continuation bytes after it, as many as the lead announces.
std::vector<char32_t> Decode(std::string_view text);
std::string Encode(const std::vector<char32_t>& codepoints);
void Append(std::string& out, char32_t codepoint);
std::size_t CountCodepoints(std::string_view text);
// The first `count` code points.
std::string TruncateCodepoints(std::string_view text, std::size_t count);
// True for characters a terminal or font draws two columns wide (CJK, kana, hangul, full-width forms).
bool IsWideCodepoint(char32_t c);

}  // namespace Platform::Utf8
