/*
 * Decides whether a request may pass by reading its token bucket, refilling it for the time gone
 * by and writing it back with one token less. The read and the write must share one write
 * transaction, or two processes could spend the same token; the member Take is for callers that
 * have none open.
 */
#include "server/limits/rate_limiter.h"

#include <algorithm>

namespace Server {

Platform::Result<bool> RateLimiter::Take(Connection& connection, std::string_view key, const RateRule& rule,
                                         std::int64_t nowMs) {
  const double capacity = static_cast<double>(rule.count);
  const double periodMs = static_cast<double>(rule.seconds) * 1000.0;
  double tokens = capacity;
  std::int64_t since = nowMs;
  auto read = connection.Prepare("SELECT tokens, updated_ms FROM rate_buckets WHERE key = ?");
  read.Bind(key);
  auto row = read.Next();
  if (!row) return row.status();
  if (*row) {
    tokens = read.Double(0);
    since = read.Int(1);
  }
  // A clock that went back refills nothing; it never empties a bucket either.
  if (nowMs > since) tokens = std::min(capacity, tokens + static_cast<double>(nowMs - since) * capacity / periodMs);
  // A refusal writes nothing, so the refill goes on counting from the stored time.
  if (tokens < 1.0) return false;
  tokens -= 1.0;
  // Keeping the later time stops a clock that went back from refilling the same span twice.
  const std::int64_t updated = std::max(nowMs, since);
  // The extra millisecond covers the truncation. At 10 tokens per 60 seconds, a first request
  // leaves 9 and gives updated + 6001.
  const auto fullMs = updated + static_cast<std::int64_t>((capacity - tokens) * periodMs / capacity) + 1;
  auto written = connection
                     .Prepare(
                         "INSERT INTO rate_buckets (key, tokens, updated_ms, full_ms) VALUES (?, ?, ?, ?) "
                         "ON CONFLICT (key) DO UPDATE SET tokens = excluded.tokens, "
                         "updated_ms = excluded.updated_ms, full_ms = excluded.full_ms")
                     .Bind(key)
                     .Bind(tokens)
                     .Bind(updated)
                     .Bind(fullMs)
                     .Run();
  if (!written) return written;
  return true;
}

Platform::Result<bool> RateLimiter::Take(std::string_view key, const RateRule& rule, std::int64_t nowMs) {
  return _database.Write([&](Connection& connection) { return Take(connection, key, rule, nowMs); });
}

Platform::Status RateLimiter::Sweep(Connection& connection, std::int64_t nowMs) {
  return connection.Prepare("DELETE FROM rate_buckets WHERE full_ms <= ?").Bind(nowMs).Run();
}

}  // namespace Server
