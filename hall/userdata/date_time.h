#pragma once
// A calendar date and clock time as the server wrote it. The fields are kept
// as given: an offset in the text is read and dropped, because the server's
// day, and so its midnight, is defined by the server's own clock fields.
// Arithmetic is exact, in microseconds.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Hall {

class DateTime {
 public:
  using Micros = std::chrono::microseconds;

  DateTime() = default;
  static DateTime FromFields(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  // The clock fields of a UTC instant in ms since 1970 (the device's clock
  // before the server answered).
  static DateTime FromUnixMillis(std::int64_t millis);

  // "YYYY-MM-DD HH:MM:SS", or ISO 8601 "YYYY-MM-DDTHH:MM:SS" with an optional
  // fraction and an optional "Z", "+HH:MM", "+HHMM" or "+HH" (or "-").
  // Anything else, or a field out of range (2024-02-30, 24:00:00), is empty.
  static std::optional<DateTime> Parse(std::string_view text);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  // "YYYY-MM-DD HH:MM:SS", for log lines.
  std::string Text() const;

  DateTime operator+(Micros elapsed) const { return DateTime(_at + elapsed); }
  Micros operator-(const DateTime& other) const { return _at - other._at; }
  bool operator==(const DateTime&) const = default;
  auto operator<=>(const DateTime&) const = default;

  // 00:00 of this day, and of the calendar day after it.
  DateTime StartOfDay() const;
  DateTime StartOfNextDay() const;

 private:
  using TimePoint = std::chrono::sys_time<Micros>;
  explicit DateTime(TimePoint at) : _at(at) {}
  std::chrono::year_month_day Date() const;
  std::chrono::hh_mm_ss<Micros> Clock() const;

  TimePoint _at{};
};

}  // namespace Hall
