#pragma once
// Text helpers of the hall: joining, composite formatting, removing spaces,
// the day text and the e-mail check. Main thread only.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Hall {

class StringUtils {
 public:
  // The texts joined in order without separator; empty texts are skipped.
  static std::string ConnectString(std::initializer_list<std::string_view> values);
  static std::string ConnectString(const std::vector<std::string>& values);

  // "{0}", "{1}", ... replaced by the texts of `values`; "{{" and "}}" write
  // a brace. A placeholder with no value, or a brace that opens nothing, is
  // left as it stands (and logged), so a broken language text still shows.
  static std::string Format(std::string_view format, const std::vector<std::string>& values);
  static std::string Format(std::string_view format, std::initializer_list<std::string_view> values);

  // The text with every space character (' ') removed.
  static std::string TrimAll(std::string_view text);

  // The day text: year, two-digit month, two-digit day ("20240305"), so no
  // two days share a text (2024-1-12 and 2024-11-2 differ).
  static std::string TodayString(int year, int month, int day);

  // Not empty and, as a whole, an address of the form
  //   \s* [A-Za-z0-9_-]+ (\.\w+)* @ (\w+\.)+ \w{2,5} \s*
  // where \w is a letter, digit or underscore.
  static bool IsEmail(std::string_view text);
};

}  // namespace Hall
