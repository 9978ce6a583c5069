/*
 * Keeps one JSON text per account and appends ratings, password-reset requests and analytics
 * events to tables of their own. The read borrows a pooled connection through a lease, while every
 * change is a lambda handed to Database::Write. Set stores its text without calling Acceptable, so
 * the caller has to check first.
 */
#include "server/game/user_records.h"

#include "platform/core/json/json_value.h"
#include "server/accounts/account_store.h"

namespace Server {

// The size is tested first, so an oversized text is never parsed; exactly 65536 bytes still
// passes. An array or a bare number is valid JSON but is refused, because the root must be an
// object.
bool UserRecords::Acceptable(std::string_view text) {
  if (text.size() > kMostBytes) return false;
  auto document = Platform::Json::Document::Parse(text);
  return document && document->Root().kind() == Platform::Json::Kind::Object;
}

Platform::Result<std::string> UserRecords::Get(std::int64_t uid) {
  // Declared before the query, so it is destroyed after it: the statement is reset before the
  // connection goes back to the pool.
  auto lease = _database.Acquire();
  if (!lease) return lease.status();
  auto query = (*lease)->Prepare("SELECT data FROM user_records WHERE uid = ?");
  query.Bind(uid);
  auto row = query.Next();
  if (!row) return row.status();
  // No row is a success with empty text; only a database failure gives a failed result.
  return *row ? query.Text(0) : std::string();
}

Platform::Status UserRecords::Set(std::int64_t uid, std::string_view record, std::int64_t nowMs) {
  return _database.Write([&](Connection& connection) {
    // A second Set for the same uid replaces both the text and its time, so the table holds one
    // row per account.
    return connection
        .Prepare(
            "INSERT INTO user_records (uid, data, updated_ms) VALUES (?, ?, ?) "
            "ON CONFLICT (uid) DO UPDATE SET data = excluded.data, updated_ms = excluded.updated_ms")
        .Bind(uid)
        .Bind(record)
        .Bind(nowMs)
        .Run();
  });
}

Platform::Status PlayerInbox::Rating(std::int64_t uid, double score, std::int64_t nowMs) {
  return _database.Write([&](Connection& connection) {
    return connection.Prepare("INSERT INTO feedback (uid, score, created_ms) VALUES (?, ?, ?)")
        .Bind(uid)
        .Bind(score)
        .Bind(nowMs)
        .Run();
  });
}

Platform::Status PlayerInbox::PasswordReset(std::string_view email, std::int64_t nowMs) {
  const std::string normal = NormalizeEmail(email);
  return _database.Write([&](Connection& connection) {
    // The subselect gives NULL when no account has the address. The address is bound twice because
    // each question mark takes its own value.
    return connection
        .Prepare(
            "INSERT INTO password_resets (email, uid, asked_ms) "
            "VALUES (?, (SELECT uid FROM accounts WHERE email = ?), ?)")
        .Bind(normal)
        .Bind(normal)
        .Bind(nowMs)
        .Run();
  });
}

// The uid is text here, unlike in the other methods, and is stored as given without a lookup in
// accounts.
Platform::Status PlayerInbox::Event(std::string_view uid, std::string_view eventType, std::string_view body,
                                    std::int64_t nowMs) {
  return _database.Write([&](Connection& connection) {
    return connection.Prepare("INSERT INTO event_reports (uid, event_type, body, received_ms) VALUES (?, ?, ?, ?)")
        .Bind(uid)
        .Bind(eventType)
        .Bind(body)
        .Bind(nowMs)
        .Run();
  });
}

}  // namespace Server
