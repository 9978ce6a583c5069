/*
 * Converts one JSON value to a typed field, with one overload per target type. Numbers and
 * booleans also accept their text form, and the number texts all pass through ParseDouble. Integer
 * targets then need a whole number within range. Results are built in locals or checked first, so
 * a refused value leaves the caller's field untouched.
 */
#include "hall/userdata/record_values.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Hall::RecordValues {
namespace {

// 3.0 becomes 3, while 3.5 is refused rather than rounded. The range test must come before the
// cast, since casting an out-of-range double to int is undefined.
bool WholeNumber(double number, int& out) {
  if (!std::isfinite(number) || number != std::floor(number)) return false;
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return false;
  out = static_cast<int>(number);
  return true;
}

// The whole text as a number; from_chars takes no leading '+' or spaces,
// and neither did the texts the record was ever written with.
bool ParseDouble(std::string_view text, double& out) {
  // from_chars may stop early: "12ab" gives 12 with stop at 'a', so stop must equal the end. It
  // also reads "inf" and "nan", which the isfinite test refuses.
  double number = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || error != std::errc() || stop != text.data() + text.size() || !std::isfinite(number)) {
    return false;
  }
  out = number;
  return true;
}

// Folds ASCII letters of text only; lower must already be in lower case.
bool EqualsIgnoringCase(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != lower[i]) return false;
  }
  return true;
}

}  // namespace

bool Read(const nlohmann::ordered_json& value, int& out) {
  if (value.is_number_integer()) {
    // Tested as unsigned first: read as int64, 18446744073709551615 would turn into -1 and pass
    // the range check.
    if (value.is_number_unsigned()) {
      const auto number = value.get<std::uint64_t>();
      if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
      out = static_cast<int>(number);
      return true;
    }
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(number);
    return true;
  }
  if (value.is_number_float()) return WholeNumber(value.get<double>(), out);
  if (value.is_string()) {
    double number = 0;
    // A double holds every int exactly, so nothing is lost on the way. "12.0" and "1e3" are
    // accepted too, as 12 and 1000.
    return ParseDouble(value.get_ref<const std::string&>(), number) && WholeNumber(number, out);
  }
  return false;
}

bool Read(const nlohmann::ordered_json& value, bool& out) {
  if (value.is_boolean()) {
    out = value.get<bool>();
    return true;
  }
  // Numbers do not convert: neither 1 nor "1" means true.
  if (!value.is_string()) return false;
  const std::string& text = value.get_ref<const std::string&>();
  if (EqualsIgnoringCase(text, "true")) {
    out = true;
    return true;
  }
  if (EqualsIgnoringCase(text, "false")) {
    out = false;
    return true;
  }
  return false;
}

bool Read(const nlohmann::ordered_json& value, double& out) {
  if (value.is_number()) {
    out = value.get<double>();
    return true;
  }
  return value.is_string() && ParseDouble(value.get_ref<const std::string&>(), out);
}

bool Read(const nlohmann::ordered_json& value, float& out) {
  double number = 0;
  // A finite double such as 1e39 is beyond float's range and is refused before the cast.
  if (!Read(value, number) || std::fabs(number) > std::numeric_limits<float>::max()) return false;
  out = static_cast<float>(number);
  return true;
}

bool Read(const nlohmann::ordered_json& value, std::string& out) {
  if (!value.is_string()) return false;
  out = value.get<std::string>();
  return true;
}

}  // namespace Hall::RecordValues
