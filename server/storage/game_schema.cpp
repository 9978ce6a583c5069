#include "server/storage/game_schema.h"

#include "server/storage/app_resume_schema.h"

namespace Server {

namespace {

// Version 1: accounts with their tokens, balances and records; reward
// reports with the daily claims their rules count; what players send in.
//
// - `email` is kept lower-cased and trimmed, so the UNIQUE index refuses a
//   second account for the same address in any letter case.
// - `tokens` keeps a SHA-256 of each access token, never the token.
// - `balances.amount` is in the unit's own count (hundredths for credits)
//   and can never go below zero.
// - `reward_reports` remembers each (account, order id) with the request it
//   came with and the answer it got, so a resend is answered the same.
constexpr const char* kVersion1 = R"sql(
CREATE TABLE accounts (
  uid INTEGER PRIMARY KEY AUTOINCREMENT,
  device_id TEXT NOT NULL,
  email TEXT UNIQUE,
  password_hash TEXT,
  name TEXT NOT NULL,
  avatar TEXT NOT NULL,
  frame_id INTEGER NOT NULL,
  created_ms INTEGER NOT NULL,
  last_login_ms INTEGER NOT NULL
);
CREATE INDEX accounts_by_device ON accounts (device_id) WHERE email IS NULL;

CREATE TABLE tokens (
  token_hash BLOB PRIMARY KEY,
  uid INTEGER NOT NULL REFERENCES accounts (uid) ON DELETE CASCADE,
  expires_ms INTEGER NOT NULL
) WITHOUT ROWID;
CREATE INDEX tokens_by_uid ON tokens (uid);

CREATE TABLE balances (
  uid INTEGER NOT NULL REFERENCES accounts (uid) ON DELETE CASCADE,
  unit TEXT NOT NULL,
  amount INTEGER NOT NULL CHECK (amount >= 0),
  PRIMARY KEY (uid, unit)
) WITHOUT ROWID;

CREATE TABLE user_records (
  uid INTEGER PRIMARY KEY REFERENCES accounts (uid) ON DELETE CASCADE,
  data TEXT NOT NULL,
  updated_ms INTEGER NOT NULL
);

CREATE TABLE reward_reports (
  uid INTEGER NOT NULL REFERENCES accounts (uid) ON DELETE CASCADE,
  order_id TEXT NOT NULL,
  request TEXT NOT NULL,
  answer TEXT NOT NULL,
  created_ms INTEGER NOT NULL,
  PRIMARY KEY (uid, order_id)
) WITHOUT ROWID;

CREATE TABLE daily_claims (
  uid INTEGER NOT NULL REFERENCES accounts (uid) ON DELETE CASCADE,
  rule TEXT NOT NULL,
  day TEXT NOT NULL,
  count INTEGER NOT NULL,
  PRIMARY KEY (uid, rule, day)
) WITHOUT ROWID;

CREATE TABLE feedback (
  id INTEGER PRIMARY KEY,
  uid INTEGER NOT NULL REFERENCES accounts (uid) ON DELETE CASCADE,
  score REAL NOT NULL,
  created_ms INTEGER NOT NULL
);

CREATE TABLE password_resets (
  id INTEGER PRIMARY KEY,
  email TEXT NOT NULL,
  uid INTEGER REFERENCES accounts (uid) ON DELETE SET NULL,
  asked_ms INTEGER NOT NULL
);

CREATE TABLE event_reports (
  id INTEGER PRIMARY KEY,
  uid TEXT,
  event_type TEXT,
  body TEXT NOT NULL,
  received_ms INTEGER NOT NULL
);
)sql";

// Version 2: the rate limits' token buckets (see RateLimiter), and the
// index the daily clean-up of old events deletes by.
constexpr const char* kVersion2 = R"sql(
CREATE TABLE rate_buckets (
  key TEXT PRIMARY KEY,
  tokens REAL NOT NULL,
  updated_ms INTEGER NOT NULL,
  full_ms INTEGER NOT NULL
) WITHOUT ROWID;
CREATE INDEX rate_buckets_by_full ON rate_buckets (full_ms);
CREATE INDEX event_reports_by_time ON event_reports (received_ms);
)sql";

// Version 3: matches, their seats, and what each seat was paid.
//
// - `match_seats.uid` is NULL for a bot; UNIQUE (seq_id, uid) keeps a player
//   to one seat of a match.
// - `match_payouts` and `match_experience` hold one row per paid seat, so a
//   seat is paid once however many requests race for it.
// - `advert_plays` is when an account may next play an advert entry.
constexpr const char* kVersion3 = R"sql(
CREATE TABLE matches (
  seq_id TEXT PRIMARY KEY,
  entry_id INTEGER NOT NULL,
  game_id INTEGER NOT NULL,
  player_count INTEGER NOT NULL,
  max_score INTEGER NOT NULL,
  created_ms INTEGER NOT NULL,
  wait_end_ms INTEGER NOT NULL,
  deadline_ms INTEGER NOT NULL,
  bots_seated INTEGER NOT NULL DEFAULT 0,
  completed_ms INTEGER
) WITHOUT ROWID;
CREATE INDEX matches_open ON matches (entry_id, created_ms) WHERE completed_ms IS NULL;

CREATE TABLE match_seats (
  seq_id TEXT NOT NULL REFERENCES matches (seq_id) ON DELETE CASCADE,
  seat INTEGER NOT NULL,
  uid INTEGER REFERENCES accounts (uid) ON DELETE SET NULL,
  name TEXT NOT NULL,
  avatar TEXT NOT NULL,
  frame_id INTEGER NOT NULL,
  joined_ms INTEGER NOT NULL,
  score INTEGER,
  scored_ms INTEGER,
  flagged INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (seq_id, seat),
  UNIQUE (seq_id, uid)
) WITHOUT ROWID;
CREATE INDEX match_seats_by_uid ON match_seats (uid, joined_ms);

CREATE TABLE match_payouts (
  seq_id TEXT NOT NULL REFERENCES matches (seq_id) ON DELETE CASCADE,
  uid INTEGER NOT NULL,
  rewards TEXT NOT NULL,
  paid_ms INTEGER NOT NULL,
  PRIMARY KEY (seq_id, uid)
) WITHOUT ROWID;

CREATE TABLE match_experience (
  seq_id TEXT NOT NULL REFERENCES matches (seq_id) ON DELETE CASCADE,
  uid INTEGER NOT NULL,
  PRIMARY KEY (seq_id, uid)
) WITHOUT ROWID;

CREATE TABLE advert_plays (
  uid INTEGER NOT NULL REFERENCES accounts (uid) ON DELETE CASCADE,
  entry_id INTEGER NOT NULL,
  next_ms INTEGER NOT NULL,
  PRIMARY KEY (uid, entry_id)
) WITHOUT ROWID;
)sql";

// Version 4: the level each account was last paid the level-up diamonds
// for. Accounts made from now on have no row until their first claim (they
// start at level 1); the accounts already there get a row with no level,
// which the server fills with the level they hold before it serves, so the
// levels gained before the rule existed are not paid again.
constexpr const char* kVersion4 = R"sql(
CREATE TABLE level_rewards (
  uid INTEGER PRIMARY KEY REFERENCES accounts (uid) ON DELETE CASCADE,
  paid_level INTEGER
);
INSERT INTO level_rewards (uid, paid_level) SELECT uid, NULL FROM accounts;
)sql";

// Version 5: which completed records a player has collected (moved to the
// collected list; regular prizes were paid at completion, race prizes by
// their claim), and which RANK board rows were settled. One row per
// (record, player) and per (board, player), so repeats pay nothing.
constexpr const char* kVersion5 = R"sql(
CREATE TABLE match_collections (
  seq_id TEXT NOT NULL REFERENCES matches (seq_id) ON DELETE CASCADE,
  uid INTEGER NOT NULL,
  collected_ms INTEGER NOT NULL,
  PRIMARY KEY (seq_id, uid)
) WITHOUT ROWID;

CREATE TABLE rank_settlements (
  period INTEGER NOT NULL,
  uid INTEGER NOT NULL REFERENCES accounts (uid) ON DELETE CASCADE,
  rewards TEXT NOT NULL,
  settled_ms INTEGER NOT NULL,
  PRIMARY KEY (period, uid)
) WITHOUT ROWID;
CREATE INDEX match_seats_by_score_time ON match_seats (scored_ms) WHERE uid IS NOT NULL;
)sql";

// Version 6: the time until which a server process has claimed a bot seat
// to play it; NULL when none has.
constexpr const char* kVersion6 = R"sql(
ALTER TABLE match_seats ADD COLUMN bot_claim_ms INTEGER;
)sql";

constexpr Migration kSteps[] = {
    {1, kVersion1},
    {2, kVersion2},
    {3, kVersion3},
    {4, kVersion4},
    {5, kVersion5},
    {6, kVersion6},
    // Version 7: app-resume notices (app_resume_schema.h).
    {7, kAppResumeSchema},
};

}  // namespace

std::span<const Migration> GameSchema() { return kSteps; }

}  // namespace Server
