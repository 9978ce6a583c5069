/*
 * Deletes expired analytics events and sweeps the rate limiter's data, at most once a day, driven
 * by passing requests.
 */
#include "server/game/housekeeping.h"

#include "platform/core/log.h"
#include "server/limits/rate_limiter.h"

namespace Server {

void Housekeeping::RunIfDue(std::int64_t nowMs) {
  std::int64_t last = _lastRunMs.load();
  // The starting mark is tested first, because subtracting the lowest 64-bit value from nowMs
  // would overflow.
  if (last != std::numeric_limits<std::int64_t>::min() && nowMs - last < kDayMs) return;
  // The one caller that moves the mark runs the clean-up; the others go on.
  if (!_lastRunMs.compare_exchange_strong(last, nowMs)) return;
  // The mark has already moved, so a failed run is tried again only a day later.
  if (auto done = Run(nowMs); !done) Platform::Log::Warning("[FennicServer]", "daily clean-up failed: ", done.message());
}

Platform::Status Housekeeping::Run(std::int64_t nowMs) {
  // With 30 retention days, an event exactly 30 days old stays, since only strictly older ones are
  // deleted.
  const std::int64_t oldestKeptMs = nowMs - _settings.events.retentionDays * kDayMs;
  return _database.Write([&](Connection& connection) -> Platform::Status {
    auto events = connection.Prepare("DELETE FROM event_reports WHERE received_ms < ?").Bind(oldestKeptMs).Run();
    if (!events) return events;
    return RateLimiter::Sweep(connection, nowMs);
  });
}

}  // namespace Server
