#pragma once
// Accounts: guests found by their device id, e-mail accounts found by their
// address, their profile, and their access tokens. Password hashing is slow
// on purpose, so callers hash before they open a write transaction and the
// write lock is held only for the few rows that change.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/result.h"
#include "server/settings/game_settings.h"
#include "server/storage/database.h"

namespace Server {

struct Account {
  std::int64_t uid = 0;
  std::string deviceId;
  std::optional<std::string> email;  // set once an e-mail is bound
  std::string name;
  std::string avatar;
  std::int32_t frameId = 1;
  std::int64_t createdMs = 0;
  std::int64_t lastLoginMs = 0;
};

// A signed-in account and the access token that goes with the answer.
struct SignedIn {
  Account account;
  std::string accessToken;
};

// How an e-mail address is stored and compared: trimmed, lower-cased.
std::string NormalizeEmail(std::string_view email);

enum class TokenCheck { Valid, Invalid };

class AccountStore {
 public:
  AccountStore(Database& database, const GameSettings& settings) : _database(database), _settings(settings) {}

  // Asked, inside the write, before a new account is made: true lets it be
  // made (a rate limit takes its token in the same transaction).
  using CreationGate = std::function<Platform::Result<bool>(Connection&)>;

  // The device's guest account (the oldest one without an e-mail), made
  // with the starting balances when there is none and `mayCreate` allows
  // it; then a new token. Nothing when the gate said no.
  Platform::Result<std::optional<SignedIn>> SignInGuest(std::string_view deviceId, std::int64_t nowMs,
                                                        const CreationGate& mayCreate);

  // The account with this (normalised) address and its password hash.
  struct WithHash {
    Account account;
    std::string passwordHash;
  };
  Platform::Result<std::optional<WithHash>> FindByEmail(std::string_view email);
  Platform::Result<std::optional<Account>> Find(std::int64_t uid);
  // The same inside a transaction of the caller's.
  static Platform::Result<std::optional<Account>> Find(Connection& connection, std::int64_t uid);

  // A new token for an account that has proved who it is.
  Platform::Result<SignedIn> SignIn(std::int64_t uid, std::int64_t nowMs);

  enum class BindOutcome { Bound, EmailTaken, AlreadyHasEmail, NoAccount };
  // Binds an address and password hash to a guest account.
  Platform::Result<BindOutcome> BindEmail(std::int64_t uid, std::string_view email, std::string_view passwordHash);

  // A new account with an address and password (and the starting balances),
  // or nothing when the address is taken.
  Platform::Result<std::optional<SignedIn>> CreateWithEmail(std::string_view deviceId, std::string_view email,
                                                            std::string_view passwordHash, std::int64_t nowMs);

  // Empty fields keep their value.
  Platform::Result<std::optional<Account>> Edit(std::int64_t uid, std::string_view name, std::string_view avatar,
                                                std::int32_t frameId);

  // Removes the account with everything it owns (tokens, balances, records).
  Platform::Status Delete(std::int64_t uid);

  // Whether `token` is a live token of account `uid`.
  Platform::Result<TokenCheck> CheckToken(std::int64_t uid, std::string_view token, std::int64_t nowMs);

 private:
  Platform::Result<std::int64_t> Create(Connection& connection, std::string_view deviceId,
                                        const std::optional<std::string>& email,
                                        const std::optional<std::string>& passwordHash, std::int64_t nowMs);
  Platform::Result<std::string> IssueToken(Connection& connection, std::int64_t uid, std::int64_t nowMs);

  Database& _database;
  const GameSettings& _settings;
};

}  // namespace Server
