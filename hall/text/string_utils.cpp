/*
 * Joins, formats, trims and checks text for the hall. Joining and formatting share one file-wide
 * builder, which each call clears and then returns as a copy, so two threads must not use them at
 * once. The public overloads differ only in their container and forward to common templates. The
 * e-mail check cuts both sides of the address at their dots and tests the pieces.
 */
#include "hall/text/string_utils.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "platform/core/log.h"

namespace Hall {

namespace {

// The builder every joined or formatted text is written into first.
std::string stringBuilder;

template <typename Texts>
std::string Connect(const Texts& values) {
  stringBuilder.clear();
  for (const auto& value : values) stringBuilder.append(value);
  return stringBuilder;
}

// One pass from left to right: with values "a" and "b", "{1}-{{0}}" gives "b-{0}". Inserted values
// are not scanned again, so braces inside them survive.
template <typename Texts>
std::string FormatWith(std::string_view format, const Texts& values) {
  stringBuilder.clear();
  std::size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      stringBuilder += c;
      i += 2;
      continue;
    }
    if (c == '{') {
      const std::size_t close = format.find('}', i + 1);
      std::size_t index = 0;
      const char* first = format.data() + i + 1;
      // Without a closing brace the range is empty, so from_chars fails instead of reading on.
      const char* last = close == std::string_view::npos ? first : format.data() + close;
      const auto read = std::from_chars(first, last, index);
      // The number must fill the braces exactly: "{}", "{ 0}" and "{0:N2}" are all rejected, as is
      // an index past the last value.
      if (close != std::string_view::npos && read.ec == std::errc() && read.ptr == last && index < values.size()) {
        stringBuilder.append(values.begin()[index]);
        i = close + 1;
        continue;
      }
      Platform::Log::Warning("StringUtils", "Format: placeholder without a value in \"", format, "\"");
    }
    // Only the brace of a rejected placeholder is copied here; its remaining characters follow as
    // ordinary text on the next turns.
    stringBuilder += c;
    ++i;
  }
  return stringBuilder;
}

// Plain ASCII ranges, independent of the locale; the bytes of accented letters in UTF-8 fail.
bool IsWordChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Splits on '.' and checks every piece; false for an empty piece.
template <typename Check>
bool EachDotted(std::string_view text, Check check) {
  // For "a.b" the check sees ("a", 0, false) and then ("b", 1, true). A leading, trailing or
  // doubled dot makes an empty piece, and so does an empty text.
  std::size_t index = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = text.find('.', start);
    const std::string_view piece = text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    if (piece.empty() || !check(piece, index, dot == std::string_view::npos)) return false;
    if (dot == std::string_view::npos) return true;
    start = dot + 1;
    ++index;
  }
}

}  // namespace

std::string StringUtils::ConnectString(std::initializer_list<std::string_view> values) { return Connect(values); }

std::string StringUtils::ConnectString(const std::vector<std::string>& values) { return Connect(values); }

std::string StringUtils::Format(std::string_view format, const std::vector<std::string>& values) {
  return FormatWith(format, values);
}

std::string StringUtils::Format(std::string_view format, std::initializer_list<std::string_view> values) {
  return FormatWith(format, values);
}

std::string StringUtils::TrimAll(std::string_view text) {
  std::string out(text);
  std::erase(out, ' ');
  return out;
}

std::string StringUtils::TodayString(int year, int month, int day) {
  char text[32];
  const int written = std::snprintf(text, sizeof(text), "%04d%02d%02d", year, month, day);
  return std::string(text, written > 0 ? static_cast<std::size_t>(written) : 0);
}

// Checked by hand rather than with a regular expression: the pieces of the
// pattern never overlap (\w has no dot, neither side has '@'), so one linear
// pass decides it, and no input length can exhaust the stack.
bool StringUtils::IsEmail(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  // Splits at the first '@'; a second one falls into the domain, where IsWordChar rejects it.
  const std::size_t at = text.find('@');
  if (at == std::string_view::npos) return false;
  const std::string_view local = text.substr(0, at);
  const std::string_view domain = text.substr(at + 1);
  // A hyphen is allowed only before the first dot: "a-b.c" passes, "a.b-c" does not.
  const bool localOk = EachDotted(local, [](std::string_view piece, std::size_t index, bool) {
    return std::all_of(piece.begin(), piece.end(),
                       [index](char c) { return IsWordChar(c) || (index == 0 && c == '-'); });
  });
  if (!localOk) return false;
  std::size_t labels = 0;
  const bool domainOk = EachDotted(domain, [&labels](std::string_view piece, std::size_t, bool lastPiece) {
    ++labels;
    if (lastPiece && (piece.size() < 2 || piece.size() > 5)) return false;
    return std::all_of(piece.begin(), piece.end(), IsWordChar);
  });
  // Two labels mean at least one dot, so "x.com" passes while "com" alone fails, although its
  // length fits.
  return domainOk && labels >= 2;
}

}  // namespace Hall
