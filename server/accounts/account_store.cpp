/*
 * Creates, finds, signs in, edits and removes accounts, and checks their tokens. Each change runs
 * as one function inside a database write, and the private helpers take that write's connection so
 * that their rows belong to the same transaction. Lookups and token checks borrow a connection
 * instead and open no write. Both ways of making an account go through the same creation step, and
 * every sign-in ends by issuing a token and then reading the account back. An empty optional or an
 * outcome value reports an ordinary refusal, while a failed status means the work itself went
 * wrong.
 */
#include "server/accounts/account_store.h"

#include <algorithm>
#include <cctype>

#include "server/accounts/access_token.h"
#include "server/balances/balance_book.h"

namespace Server {

namespace {

// ReadAccount takes these columns by position, 0 to 7, so a change of order here must be made
// there too. FindByEmail appends password_hash, which makes it column 8.
constexpr const char* kAccountColumns = "uid, device_id, email, name, avatar, frame_id, created_ms, last_login_ms";

// The query must already stand on a row. A NULL e-mail stays an empty optional, which is how
// BindEmail tells a guest from an account with an address.
Account ReadAccount(const Query& query) {
  Account account;
  account.uid = query.Int(0);
  account.deviceId = query.Text(1);
  if (!query.IsNull(2)) account.email = query.Text(2);
  account.name = query.Text(3);
  account.avatar = query.Text(4);
  account.frameId = static_cast<std::int32_t>(query.Int(5));
  account.createdMs = query.Int(6);
  account.lastLoginMs = query.Int(7);
  return account;
}

// The comparison is exact, so the caller passes a normalised address. It asks inside the same
// write that stores the address, so that the answer still holds when the row is written.
Platform::Result<bool> EmailTaken(Connection& connection, const std::string& email) {
  auto query = connection.Prepare("SELECT 1 FROM accounts WHERE email = ?");
  query.Bind(email);
  return query.Next();
}

}  // namespace

std::string NormalizeEmail(std::string_view email) {
  const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
  auto first = std::find_if(email.begin(), email.end(), notSpace);
  auto last = std::find_if(email.rbegin(), email.rend(), notSpace).base();
  std::string normal(first, first < last ? last : first);
  for (char& c : normal) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return normal;
}

// Runs inside the caller's write and checks neither the address nor any rate limit; callers do
// that first. A guest is stored with both the e-mail and the hash NULL.
Platform::Result<std::int64_t> AccountStore::Create(Connection& connection, std::string_view deviceId,
                                                    const std::optional<std::string>& email,
                                                    const std::optional<std::string>& passwordHash,
                                                    std::int64_t nowMs) {
  // The name starts empty because it is built from the uid, which exists only once the row is
  // inserted: uid 42 gives "Player42". The last two values are both nowMs, for creation and last
  // login.
  auto insert = connection.Prepare(
      "INSERT INTO accounts (device_id, email, password_hash, name, avatar, frame_id, created_ms, last_login_ms) "
      "VALUES (?, ?, ?, '', '1', 1, ?, ?) RETURNING uid");
  auto row = insert.Bind(deviceId).Bind(email).Bind(passwordHash).Bind(nowMs).Bind(nowMs).Next();
  if (!row) return row.status();
  if (!*row) return Platform::Status::Fail("database: the new account has no number");
  const std::int64_t uid = insert.Int(0);
  // Until the player picks a name the account shows its number.
  if (auto named = connection.Prepare("UPDATE accounts SET name = ? WHERE uid = ?")
                       .Bind("Player" + std::to_string(uid))
                       .Bind(uid)
                       .Run();
      !named)
    return named;
  auto applied = BalanceBook::Apply(connection, uid, _settings.StartingBalances);
  if (!applied) return applied.status();
  return uid;
}

// Returns the plain token, which can't be read back later because only its digest is stored. The
// account's other unexpired tokens stay, so a new sign-in doesn't end older ones. Callers read the
// account after this call, so the answer carries the new last login time.
Platform::Result<std::string> AccountStore::IssueToken(Connection& connection, std::int64_t uid, std::int64_t nowMs) {
  auto token = AccessToken::New();
  if (!token) return token.status();
  // Tokens of this account that have run out are of no more use.
  if (auto pruned =
          connection.Prepare("DELETE FROM tokens WHERE uid = ? AND expires_ms <= ?").Bind(uid).Bind(nowMs).Run();
      !pruned)
    return pruned;
  auto insert = connection.Prepare("INSERT INTO tokens (token_hash, uid, expires_ms) VALUES (?, ?, ?)");
  // The setting is in seconds and the clock in milliseconds: a lifetime of 3600 issued at 1000000
  // expires at 4600000.
  const std::int64_t expires = nowMs + _settings.TokenLifetimeSeconds * 1000;
  if (auto ran = insert.BindBlob(AccessToken::Digest(*token)).Bind(uid).Bind(expires).Run(); !ran) return ran;
  if (auto touched =
          connection.Prepare("UPDATE accounts SET last_login_ms = ? WHERE uid = ?").Bind(nowMs).Bind(uid).Run();
      !touched)
    return touched;
  return token;
}

// Lookup and creation share one write, so the decision to create rests on what that transaction
// sees. Once a guest binds an e-mail this query no longer finds it, and the device's next guest
// sign-in uses another guest account or makes one.
Platform::Result<std::optional<SignedIn>> AccountStore::SignInGuest(std::string_view deviceId, std::int64_t nowMs,
                                                                    const CreationGate& mayCreate) {
  return _database.Write([&](Connection& connection) -> Platform::Result<std::optional<SignedIn>> {
    auto query =
        connection.Prepare("SELECT uid FROM accounts WHERE device_id = ? AND email IS NULL ORDER BY uid LIMIT 1");
    query.Bind(deviceId);
    auto row = query.Next();
    if (!row) return row.status();
    std::int64_t uid = 0;
    if (*row) {
      uid = query.Int(0);
    } else {
      // The gate is asked only when an account has to be made, so returning guests never use up
      // its allowance.
      auto allowed = mayCreate(connection);
      if (!allowed) return allowed.status();
      if (!*allowed) return std::optional<SignedIn>();
      auto created = Create(connection, deviceId, std::nullopt, std::nullopt, nowMs);
      if (!created) return created.status();
      uid = *created;
    }
    auto token = IssueToken(connection, uid, nowMs);
    if (!token) return token.status();
    auto account = Find(connection, uid);
    if (!account) return account.status();
    // The account is dereferenced without a test because its row was found or inserted earlier in
    // this same write.
    return std::optional<SignedIn>(SignedIn{std::move(**account), std::move(token).value()});
  });
}

// Opens no write, so the caller can check the password against the hash before SignIn starts one.
Platform::Result<std::optional<AccountStore::WithHash>> AccountStore::FindByEmail(std::string_view email) {
  auto lease = _database.Acquire();
  if (!lease) return lease.status();
  auto query =
      (*lease)->Prepare(std::string("SELECT ") + kAccountColumns + ", password_hash FROM accounts WHERE email = ?");
  query.Bind(NormalizeEmail(email));
  auto row = query.Next();
  if (!row) return row.status();
  if (!*row) return std::optional<WithHash>();
  return std::optional<WithHash>(WithHash{ReadAccount(query), query.Text(8)});
}

Platform::Result<std::optional<Account>> AccountStore::Find(Connection& connection, std::int64_t uid) {
  auto query = connection.Prepare(std::string("SELECT ") + kAccountColumns + " FROM accounts WHERE uid = ?");
  query.Bind(uid);
  auto row = query.Next();
  if (!row) return row.status();
  if (!*row) return std::optional<Account>();
  return std::optional<Account>(ReadAccount(query));
}

Platform::Result<std::optional<Account>> AccountStore::Find(std::int64_t uid) {
  auto lease = _database.Acquire();
  if (!lease) return lease.status();
  return Find(**lease, uid);
}

Platform::Result<SignedIn> AccountStore::SignIn(std::int64_t uid, std::int64_t nowMs) {
  return _database.Write([&](Connection& connection) -> Platform::Result<SignedIn> {
    auto token = IssueToken(connection, uid, nowMs);
    if (!token) return token.status();
    auto account = Find(connection, uid);
    if (!account) return account.status();
    // The uid comes from an earlier step outside this write, so the account may have been deleted
    // since.
    if (!*account) return Platform::Status::Fail("the account is gone");
    return SignedIn{std::move(**account), std::move(token).value()};
  });
}

// The uid stays the same, and so does everything stored under it; issued tokens are not touched.
// The checks run in a fixed order: an account that already has an address gets AlreadyHasEmail
// even when the new address is taken as well.
Platform::Result<AccountStore::BindOutcome> AccountStore::BindEmail(std::int64_t uid, std::string_view email,
                                                                    std::string_view passwordHash) {
  const std::string normal = NormalizeEmail(email);
  return _database.Write([&](Connection& connection) -> Platform::Result<BindOutcome> {
    auto account = Find(connection, uid);
    if (!account) return account.status();
    if (!*account) return BindOutcome::NoAccount;
    if ((*account)->email) return BindOutcome::AlreadyHasEmail;
    auto taken = EmailTaken(connection, normal);
    if (!taken) return taken.status();
    if (*taken) return BindOutcome::EmailTaken;
    auto update = connection.Prepare("UPDATE accounts SET email = ?, password_hash = ? WHERE uid = ?");
    if (auto ran = update.Bind(normal).Bind(passwordHash).Bind(uid).Run(); !ran) return ran;
    return BindOutcome::Bound;
  });
}

// The device id is stored here too, but SignInGuest skips accounts with an address, so the same
// device can still have a separate guest.
Platform::Result<std::optional<SignedIn>> AccountStore::CreateWithEmail(std::string_view deviceId,
                                                                        std::string_view email,
                                                                        std::string_view passwordHash,
                                                                        std::int64_t nowMs) {
  const std::string normal = NormalizeEmail(email);
  return _database.Write([&](Connection& connection) -> Platform::Result<std::optional<SignedIn>> {
    auto taken = EmailTaken(connection, normal);
    if (!taken) return taken.status();
    if (*taken) return std::optional<SignedIn>();
    auto uid = Create(connection, deviceId, normal, std::string(passwordHash), nowMs);
    if (!uid) return uid.status();
    auto token = IssueToken(connection, *uid, nowMs);
    if (!token) return token.status();
    auto account = Find(connection, *uid);
    if (!account) return account.status();
    return std::optional<SignedIn>(SignedIn{std::move(**account), std::move(token).value()});
  });
}

Platform::Result<std::optional<Account>> AccountStore::Edit(std::int64_t uid, std::string_view name,
                                                            std::string_view avatar, std::int32_t frameId) {
  return _database.Write([&](Connection& connection) -> Platform::Result<std::optional<Account>> {
    // Each value is bound twice, once for the test and once for the assignment, so the binds must
    // follow this order. A name of "", avatar "3" and frame 0 change only the avatar.
    auto update = connection.Prepare(
        "UPDATE accounts SET name = CASE WHEN ? = '' THEN name ELSE ? END, "
        "avatar = CASE WHEN ? = '' THEN avatar ELSE ? END, "
        "frame_id = CASE WHEN ? <= 0 THEN frame_id ELSE ? END WHERE uid = ?");
    update.Bind(name).Bind(name).Bind(avatar).Bind(avatar).Bind(std::int64_t{frameId}).Bind(std::int64_t{frameId});
    if (auto ran = update.Bind(uid).Run(); !ran) return ran;
    // An unknown uid updates no row, and this read then gives an empty optional.
    return Find(connection, uid);
  });
}

Platform::Status AccountStore::Delete(std::int64_t uid) {
  // The account's tokens, balances, records and reports go with it.
  return _database.Write(
      [&](Connection& connection) { return connection.Prepare("DELETE FROM accounts WHERE uid = ?").Bind(uid).Run(); });
}

// Invalid covers a missing, foreign or expired token, while a database error comes back as a
// status, so callers can tell the two apart. A token is already expired at the exact millisecond
// of expires_ms, the same limit IssueToken uses when it prunes. Checking doesn't extend the
// lifetime.
Platform::Result<TokenCheck> AccountStore::CheckToken(std::int64_t uid, std::string_view token, std::int64_t nowMs) {
  if (token.empty() || uid <= 0) return TokenCheck::Invalid;
  auto lease = _database.Acquire();
  if (!lease) return lease.status();
  auto query = (*lease)->Prepare("SELECT uid, expires_ms FROM tokens WHERE token_hash = ?");
  query.BindBlob(AccessToken::Digest(token));
  auto row = query.Next();
  if (!row) return row.status();
  if (!*row || query.Int(0) != uid || query.Int(1) <= nowMs) return TokenCheck::Invalid;
  return TokenCheck::Valid;
}

}  // namespace Server
