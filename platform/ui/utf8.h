#pragma once
// UTF-8 helpers for texts the player types or reads: counting, masking and
// cutting by code point, never in the middle of a character.

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// Code points of a UTF-8 text; a malformed byte reads as U+FFFD.
std::vector<char32_t> DecodeUtf8(std::string_view text);
std::string EncodeUtf8(const std::vector<char32_t>& codepoints);
void AppendUtf8(std::string& out, char32_t codepoint);
std::size_t CountCodepoints(std::string_view text);
// The first `count` code points.
std::string TruncateCodepoints(std::string_view text, std::size_t count);
// True for characters a terminal or font draws two columns wide (CJK, kana, hangul, full-width forms).
bool IsWideCodepoint(char32_t c);

}  // namespace Platform
