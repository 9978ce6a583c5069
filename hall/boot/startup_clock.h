#pragma once
// Wall time since the client started, for the boot's own report of how
// long it took to reach the login state. Measured on the steady clock,
// whatever frame clock the run uses.

#include <cstdint>

namespace Hall {

class StartupClock {
 public:
  // The client starts now (the app calls it first thing; until then the
  // clock counts from the process's start).
  static void Mark();
  static std::int64_t ElapsedMilliseconds();
};

}  // namespace Hall
