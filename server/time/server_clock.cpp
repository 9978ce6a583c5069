/*
 * Reads the system clock afresh on each call, cut to whole milliseconds.
 */
#include "server/time/server_clock.h"

#include <chrono>

namespace Server {

std::int64_t SystemServerClock::NowMillis() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace Server
