/*
 * Adds the offset to the instant first and then splits the result as if it were UTC, so the date,
 * the clock text and the time left agree with each other. The timestamp alone keeps the unshifted
 * value.
 */
#include "server/time/server_day.h"

#include <chrono>
#include <cstdio>

namespace Server {

ServerDay ServerDayAt(std::int64_t nowMillis, std::int64_t offsetMinutes) {
  using namespace std::chrono;
  const sys_time<milliseconds> shifted{milliseconds(nowMillis) + minutes(offsetMinutes)};
  // floor, unlike a cast, also puts a time before 1970 in the day it belongs to.
  const sys_days day = floor<days>(shifted);
  const year_month_day date{day};
  const auto sinceMidnight = floor<seconds>(shifted - day);
  const hh_mm_ss<seconds> clock{sinceMidnight};

  ServerDay out;
  out.timestamp = nowMillis;
  char text[64];
  std::snprintf(text, sizeof(text), "%04d%02u%02u", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()));
  out.today = text;
  std::snprintf(text, sizeof(text), "%04d-%02u-%02u %02lld:%02lld:%02lld", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<long long>(clock.hours().count()), static_cast<long long>(clock.minutes().count()),
                static_cast<long long>(clock.seconds().count()));
  out.formatDate = text;
  // Rounded up, so the count reaches 0 only when the day has turned.
  const auto left = (day + days(1)) - shifted;
  // 1 ms left gives (1 + 999) / 1000 = 1.
  out.todayLeftTime = static_cast<std::int32_t>((left.count() + 999) / 1000);
  return out;
}

}  // namespace Server
