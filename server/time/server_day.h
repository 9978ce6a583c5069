#pragma once
// The server day: UTC moved by the settings offset. Every once-a-day rule
// counts by its day text, and the clock answers carry its fields.

#include <cstdint>
#include <string>

namespace Server {

struct ServerDay {
  std::int64_t timestamp = 0;      // ms since the epoch (not offset)
  std::string formatDate;          // "YYYY-MM-DD HH:MM:SS" in server-day time
  std::string today;               // "20240305"
  std::int32_t todayLeftTime = 0;  // whole seconds to the next server day, 1..86400
};

ServerDay ServerDayAt(std::int64_t nowMillis, std::int64_t offsetMinutes);

}  // namespace Server
