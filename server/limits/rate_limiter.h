#pragma once
// Token buckets kept in the database, so every server process working on
// the same file counts the same requests. A bucket starts full with the
// rule's count, loses one token per request it lets through and refills
// evenly over the rule's seconds. A bucket that would be full again holds
// nothing worth keeping; Sweep deletes it.

#include <cstdint>
#include <string_view>

#include "platform/core/result.h"
#include "server/settings/game_settings.h"
#include "server/storage/database.h"

namespace Server {

class RateLimiter {
 public:
  explicit RateLimiter(Database& database) : _database(database) {}

  // Takes a token from bucket `key` when it has one: true when the request
  // may go on. Within the caller's write transaction, or in one of its own.
  static Platform::Result<bool> Take(Connection& connection, std::string_view key, const RateRule& rule,
                                     std::int64_t nowMs);
  Platform::Result<bool> Take(std::string_view key, const RateRule& rule, std::int64_t nowMs);

  // Deletes the buckets that have refilled by `nowMs`.
  static Platform::Status Sweep(Connection& connection, std::int64_t nowMs);

 private:
  Database& _database;
};

}  // namespace Server
