#pragma once
// The user's game-data record: one JSON object text per account, written
// whole by the client and given back as it was stored.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/result.h"
#include "server/storage/database.h"

namespace Server {

class UserRecords {
 public:
  // The client's records are small; the limit keeps one account from
  // filling the disk.
  static constexpr std::size_t kMostBytes = 64 * 1024;

  explicit UserRecords(Database& database) : _database(database) {}

  // The stored text, or "" when the account has none.
  Platform::Result<std::string> Get(std::int64_t uid);
  Platform::Status Set(std::int64_t uid, std::string_view record, std::int64_t nowMs);

  // Whether `text` is something Set may store: a JSON object of at most
  // kMostBytes.
  static bool Acceptable(std::string_view text);

 private:
  Database& _database;
};

// What players send in that the server keeps but does not act on: app
// ratings, password-reset requests (no mail is sent) and analytics events.
class PlayerInbox {
 public:
  explicit PlayerInbox(Database& database) : _database(database) {}

  Platform::Status Rating(std::int64_t uid, double score, std::int64_t nowMs);
  // The account with the address, when there is one, is noted with it.
  Platform::Status PasswordReset(std::string_view email, std::int64_t nowMs);
  Platform::Status Event(std::string_view uid, std::string_view eventType, std::string_view body, std::int64_t nowMs);

 private:
  Database& _database;
};

}  // namespace Server
