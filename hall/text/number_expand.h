#pragma once
// Numbers as the hall shows them: credit amounts (kept in hundredths of a
// credit, shown divided by 100), percentages, countdown and minute clocks,
// small numbers and diamond tenths. Texts asked for again and again (every
// clock redraws each second) come from caches that are never emptied, so a
// cached text is the same string object every time. Main thread only.

#include <cstdint>
#include <string>

namespace Hall {

class NumberExpand {
 public:
  static constexpr int TIME_EXCHANGE_RATE = 60;  // seconds per minute, minutes per hour
  static constexpr int SECONDS_IN_A_DAY = 86400;
  static constexpr int AmountSplitValue = 1000;

  // The decimal text ("-" before a negative number).
  static const std::string& SelfString(std::int64_t n);
  // n <= 9: "0" followed by SelfString(n) ("07"); otherwise the decimal text.
  static const std::string& SelfZeroString(std::int64_t n);

  // An amount in hundredths of a credit: 1250 -> "12.5", 1205 -> "12.05",
  // 100 -> "1", -250 -> "-2.5". No trailing zeros, no thousands separator.
  static std::string ToCredits(std::int64_t amount);
  // "C" (the credits icon letter of the hall font) + ToCredits.
  static std::string ToCreditsWithTImage(std::int64_t amount);
  // "F" (the bonus-credits icon letter) + ToCredits.
  static std::string ToCreditsWithFImage(std::int64_t amount);
  // The plain decimal text, not divided: 1250 -> "1250", 12.5 -> "12.5", 3.0 -> "3".
  static std::string ToCreditsNoDivide(std::int64_t amount);
  static std::string ToCreditsNoDivide(double amount);

  // A fraction (1.0 = whole) as "p%", p = value x 100 cut toward zero; with
  // `withMax`, 1.0 or more reads "100%".
  static const std::string& ToPercent(float value, bool withMax);

  // Countdown: "00:00:00" at 0 or less; "day N" (days rounded up) from one
  // day on; otherwise "HH:MM:SS".
  static std::string ToTime(std::int64_t seconds);
  // Minutes and seconds, minutes not limited to 59 (3725 -> "62:05");
  // "00:00" for a negative number.
  static const std::string& ToShortTime(std::int64_t seconds);

  // The two-digit clock field: n <= 9 gives "0" and the digit, larger
  // numbers their decimal text.
  static const std::string& TimeString(std::int64_t n);

  // Diamond tenths written after a whole count: 5 -> ".5"; empty for 0 or less.
  static const std::string& DivideTenShortString(std::int64_t value);
  // Diamond tenths on their own: 5 -> "0.5"; empty for 0 or less.
  static const std::string& DivideTenWholeString(std::int64_t value);
};

}  // namespace Hall
