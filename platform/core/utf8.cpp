/*
 * Decodes, checks, repairs and cuts UTF-8 on top of one reader, ReadSequence, and encodes code
 * points back to bytes. The reader reports at least one byte even for broken input, so the loops
 * that step by its length reach the end of any text. Callers differ in how they treat a broken
 * sequence: IsValid stops, Repaired replaces byte by byte, and the others count it as one
 * character.
 */
#include "platform/core/utf8.h"

#include <cstdint>
#include <cstring>

namespace Platform::Utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
// The UTF-8 form of kReplacement; the two must stay in step.
constexpr std::string_view kReplacementBytes = "\xEF\xBF\xBD";

struct Sequence {
  // The defaults describe a failure: one byte read, shown as the replacement character.
  char32_t codepoint = kReplacement;
  // Bytes read: the whole sequence when well-formed; otherwise the lead byte
  // and the continuation bytes that follow it, up to as many as it announces.
  std::size_t length = 1;
  bool wellFormed = false;
};

// Reads the sequence starting at text[pos] (pos < text.size()).
Sequence ReadSequence(std::string_view text, std::size_t pos) {
  // Plain char may be signed, and then bytes from 0x80 up would be negative and pass the ASCII
  // test.
  const auto lead = static_cast<std::uint8_t>(text[pos]);
  if (lead < 0x80) return {lead, 1, true};
  std::size_t extra = 0;
  char32_t c = 0;
  char32_t minimum = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    c = lead & 0x1F;
    // The smallest value that needs this length. C0 80 decodes to 0, which is below 0x80, so it is
    // refused as overlong.
    minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    c = lead & 0x0F;
    minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    c = lead & 0x07;
    minimum = 0x10000;
  } else {
    return {};  // a continuation byte or a byte no sequence starts with
  }
  Sequence read;
  for (std::size_t k = 1; k <= extra; ++k) {
    if (pos + k >= text.size()) return read;
    const auto next = static_cast<std::uint8_t>(text[pos + k]);
    if ((next & 0xC0) != 0x80) return read;
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    c = (c << 6) | (next & 0x3F);
    // Grows only after a byte is accepted, so the byte that breaks a sequence is read again as a
    // new lead. In E2 82 41 the length is 2 and the letter A survives.
    read.length = k + 1;
  }
  // Overlong forms, surrogates and values past U+10FFFF are not characters.
  if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return read;
  return {c, read.length, true};
}

}  // namespace

bool IsValid(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    // Eight ASCII bytes at a time: most text the client handles is ASCII.
    if (pos + 8 <= text.size()) {
      std::uint64_t block = 0;
      std::memcpy(&block, text.data() + pos, 8);
      // Tests the top bit of all eight bytes at once, so byte order does not matter.
      if ((block & 0x8080808080808080ull) == 0) {
        pos += 8;
        continue;
      }
    }
    const Sequence read = ReadSequence(text, pos);
    if (!read.wellFormed) return false;
    pos += read.length;
  }
  return true;
}

std::string Repaired(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const Sequence read = ReadSequence(text, pos);
    if (read.wellFormed) {
      out.append(text.substr(pos, read.length));
      pos += read.length;
    } else {
      out.append(kReplacementBytes);
      // Steps one byte, not read.length: E2 82 41 becomes two replacement characters and A, where
      // Decode gives one and A.
      ++pos;
    }
  }
  return out;
}

std::vector<char32_t> Decode(std::string_view text) {
  std::vector<char32_t> out;
  // A code point takes at least one byte, so this is enough room.
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const Sequence read = ReadSequence(text, pos);
    out.push_back(read.codepoint);
    pos += read.length;
  }
  return out;
}

// Does not check c: the caller must pass a valid code point, neither a surrogate nor above
// U+10FFFF.
void Append(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string Encode(const std::vector<char32_t>& codepoints) {
  std::string out;
  out.reserve(codepoints.size());
  for (char32_t c : codepoints) Append(out, c);
  return out;
}

std::size_t CountCodepoints(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); ++count) pos += ReadSequence(text, pos).length;
  return count;
}

// Kept bytes are copied as they are, broken ones included. A count past the end returns the whole
// text.
std::string TruncateCodepoints(std::string_view text, std::size_t count) {
  std::size_t pos = 0;
  for (std::size_t n = 0; n < count && pos < text.size(); ++n) pos += ReadSequence(text, pos).length;
  return std::string(text.substr(0, pos));
}

// The ranges include both ends. The full-width range stops at U+FF60 because half-width forms
// follow it.
bool IsWideCodepoint(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1FAFF) || (c >= 0x20000 && c <= 0x3FFFD);
}

}  // namespace Platform::Utf8
