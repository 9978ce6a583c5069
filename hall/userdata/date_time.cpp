#include "hall/userdata/date_time.h"

#include <cstdio>

namespace Hall {
namespace {

using namespace std::chrono;

// Reads exactly `count` digits at `at`, moving past them.
bool Digits(std::string_view text, std::size_t& at, std::size_t count, int& out) {
  if (at + count > text.size()) return false;
  int value = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const char c = text[at + i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  at += count;
  out = value;
  return true;
}

bool Expect(std::string_view text, std::size_t& at, char c) {
  if (at >= text.size() || text[at] != c) return false;
  ++at;
  return true;
}

// Z, +HH, +HHMM, +HH:MM (or -): read so it is checked, then dropped.
bool Offset(std::string_view text, std::size_t& at) {
  if (at == text.size()) return true;
  if (text[at] == 'Z') return ++at == text.size();
  if (text[at] != '+' && text[at] != '-') return false;
  ++at;
  int hours = 0;
  int minutes = 0;
  if (!Digits(text, at, 2, hours) || hours > 23) return false;
  if (at < text.size() && text[at] == ':') ++at;
  if (at < text.size() && !Digits(text, at, 2, minutes)) return false;
  return minutes <= 59 && at == text.size();
}

}  // namespace

DateTime DateTime::FromFields(int year, int month, int day, int hour, int minute, int second) {
  const sys_days date{std::chrono::year(year) / static_cast<unsigned>(month) / static_cast<unsigned>(day)};
  return DateTime(TimePoint(date) + hours(hour) + minutes(minute) + seconds(second));
}

DateTime DateTime::FromUnixMillis(std::int64_t millis) { return DateTime(TimePoint(milliseconds(millis))); }

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  std::size_t at = 0;
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  if (!Digits(text, at, 4, year) || !Expect(text, at, '-') || !Digits(text, at, 2, month) ||
      !Expect(text, at, '-') || !Digits(text, at, 2, day)) {
    return std::nullopt;
  }
  if (at >= text.size() || (text[at] != ' ' && text[at] != 'T')) return std::nullopt;
  ++at;
  if (!Digits(text, at, 2, hour) || !Expect(text, at, ':') || !Digits(text, at, 2, minute) ||
      !Expect(text, at, ':') || !Digits(text, at, 2, second)) {
    return std::nullopt;
  }
  Micros fraction{0};
  if (at < text.size() && (text[at] == '.' || text[at] == ',')) {
    ++at;
    const std::size_t first = at;
    std::int64_t scale = 100000;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
      fraction += Micros((text[at] - '0') * scale);
      scale /= 10;
      ++at;
    }
    if (at == first) return std::nullopt;
  }
  if (!Offset(text, at)) return std::nullopt;
  const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                            std::chrono::day(static_cast<unsigned>(day))};
  if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return DateTime(TimePoint(sys_days(date)) + hours(hour) + minutes(minute) + seconds(second) + fraction);
}

year_month_day DateTime::Date() const { return year_month_day(floor<days>(_at)); }

hh_mm_ss<DateTime::Micros> DateTime::Clock() const { return hh_mm_ss<Micros>(_at - floor<days>(_at)); }

int DateTime::Year() const { return static_cast<int>(Date().year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Date().month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Date().day())); }
int DateTime::Hour() const { return static_cast<int>(Clock().hours().count()); }
int DateTime::Minute() const { return static_cast<int>(Clock().minutes().count()); }
int DateTime::Second() const { return static_cast<int>(Clock().seconds().count()); }

std::string DateTime::Text() const {
  char text[32];
  std::snprintf(text, sizeof(text), "%04d-%02d-%02d %02d:%02d:%02d", Year(), Month(), Day(), Hour(), Minute(), Second());
  return text;
}

DateTime DateTime::StartOfDay() const { return DateTime(TimePoint(floor<days>(_at))); }

DateTime DateTime::StartOfNextDay() const { return DateTime(TimePoint(floor<days>(_at) + days(1))); }

}  // namespace Hall
