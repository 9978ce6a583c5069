#pragma once
// The clean-up the game database needs once a day: analytics events past
// their retention go, and so do the rate limits' buckets that have refilled.
// It runs from the first request after a day has passed since the last run,
// on that request's thread, so no thread of its own waits on the clock and
// a test's clock drives it like any request.

#include <atomic>
#include <cstdint>
#include <limits>

#include "platform/core/result.h"
#include "server/settings/game_settings.h"
#include "server/storage/database.h"

namespace Server {

class Housekeeping {
 public:
  static constexpr std::int64_t kDayMs = 24LL * 60 * 60 * 1000;

  Housekeeping(Database& database, const GameSettings& settings) : _database(database), _settings(settings) {}

  // Runs the clean-up when it is due; at most one caller at a time runs it.
  void RunIfDue(std::int64_t nowMs);
  // Runs it now.
  Platform::Status Run(std::int64_t nowMs);

 private:
  Database& _database;
  const GameSettings& _settings;
  std::atomic<std::int64_t> _lastRunMs{std::numeric_limits<std::int64_t>::min()};
};

}  // namespace Server
