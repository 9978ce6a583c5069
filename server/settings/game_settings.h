#pragma once
// What the game endpoints read from fennic-server's settings file
// (content/server/settings.json): the message key and vector, token
// lifetime, password hash cost, the blocked user ids and countries, the
// server day's offset, starting balances and the reward rules. Fields the
// file leaves out keep the defaults below; a field of the wrong type or out
// of range stops the start with a message naming it.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/core/json/json_record.h"
#include "platform/core/result.h"
#include "server/storage/database_settings.h"
#include "server/uploads/upload_settings.h"

namespace Server {

// One amount of one unit, as the settings write it.
struct UnitAmount {
  std::string unit;
  std::int64_t number = 0;
  FENNIC_JSON_FIELDS(unit, number)
  bool operator==(const UnitAmount&) const = default;
};

// A reward rule's parameters. Which fields a rule reads is the rule's own
// (see server/rewards/reward_rules.h).
struct RewardRuleSettings {
  std::int32_t perDay = 1;          // claims per server day
  std::vector<UnitAmount> rewards;  // what one claim pays
  FENNIC_JSON_FIELDS(perDay, rewards)
};

// A token bucket: `count` requests, refilled evenly over `seconds`.
struct RateRule {
  std::int64_t count = 1;
  std::int64_t seconds = 60;
  FENNIC_JSON_FIELDS(count, seconds)
};

// What one client may do how often. The buckets live in the database, so
// every server process on it shares them.
struct RateLimitSettings {
  // New accounts (guests, and accounts made by registering) per client address.
  RateRule guestCreation{10, 60};
  // Password-reset requests per account; per client address for an address
  // with no account.
  RateRule findPassword{5, 60 * 60};
  // Analytics events per account they name; per client address for the rest.
  RateRule events{60, 60};
  // App-resume notices per account.
  RateRule appResume{30, 60};
  FENNIC_JSON_FIELDS(guestCreation, findPassword, events, appResume)
};

struct EventSettings {
  // Stored analytics events older than this are deleted once a day.
  std::int64_t retentionDays = 30;
  // App-resume notices kept per account; older ones are deleted as new ones come.
  std::int64_t appResumeKept = 50;
  FENNIC_JSON_FIELDS(retentionDays, appResumeKept)
};

// How matches seat, wait and end (seconds).
struct MatchSettings {
  // A new match takes players this long; then bots take the free seats.
  std::int64_t seatWaitSeconds = 20;
  // A repeated entry request within this long of sitting down, on a seat not
  // yet scored, gets the same match again and pays nothing.
  std::int64_t rejoinWindowSeconds = 120;
  // A seat still unscored this long after its match began scores 0.
  std::int64_t resultDeadlineSeconds = 900;
  FENNIC_JSON_FIELDS(seatWaitSeconds, rejoinWindowSeconds, resultDeadlineSeconds)
};

struct RoundRewardSettings {
  // Experience for playing a match ("RoundReward_EXPERIENCE"), once per seat.
  std::int64_t roundExperience = 20;
  // Diamonds for each level reached ("LevelUp").
  std::int64_t levelUpDiamonds = 20;
  FENNIC_JSON_FIELDS(roundExperience, levelUpDiamonds)
};

struct RecordSettings {
  // The collected list of /pklist holds at most this many records.
  std::int64_t awardedLimit = 50;
  FENNIC_JSON_FIELDS(awardedLimit)
};

struct RankReward {
  std::int32_t rank = 0;
  std::vector<UnitAmount> rewards;
  FENNIC_JSON_FIELDS(rank, rewards)
};

// The "RANK" board: periods from the epoch, each followed by its settling.
struct RankSettings {
  std::int64_t periodSeconds = 604800;
  std::int64_t billingSeconds = 120;
  // Prizes by rank bracket, as a game entry's `rewardDatas`: rank r wins the
  // first entry (ascending rank) whose rank is at least r.
  std::vector<RankReward> rewardDatas;
  FENNIC_JSON_FIELDS(periodSeconds, billingSeconds, rewardDatas)
};

// The table runner that plays the seats no person takes.
struct BotSettings {
  // Match seconds each bot step takes: a uniform draw from [low, high].
  std::vector<double> thinkSeconds = {2, 6};
  // Runner processes at most running at once.
  std::int64_t workers = 2;
  // A run that takes longer is stopped and its seat scores 0.
  std::int64_t timeoutSeconds = 10;
  // The fennic-table executable; empty: the one beside fennic-server.
  std::string tablePath;
  FENNIC_JSON_FIELDS(thinkSeconds, workers, timeoutSeconds, tablePath)
};

// How new matches are dealt.
struct DealSettings {
  // Every new match deals a seed the table's bot wins, from a pool a
  // background worker keeps filled (server/matches/winnable_seeds.h).
  bool winnableOnly = false;
  FENNIC_JSON_FIELDS(winnableOnly)
};

struct GameSettings {
  // The message cipher's key and vector, 16 characters each.
  // Without them the encrypted mode answers every request as undecryptable.
  std::string PublicKey;
  std::string Iv;
  std::int64_t TokenLifetimeSeconds = 30LL * 24 * 60 * 60;
  std::int64_t PasswordHashIterations = 600000;
  std::vector<std::int64_t> BlockedUserIds;
  // Compared with the request's `country` without regard to letter case.
  std::vector<std::string> BlockedCountries;
  // The server day is UTC moved by this many minutes.
  std::int64_t DayOffsetMinutes = 0;
  // What a new account starts with (credits in hundredths).
  std::vector<UnitAmount> StartingBalances = {
      {"credits", 0}, {"bonus_credits", 1000}, {"diamond", 30}, {"experience", 0}};
  // Report types that are paid, by type. Only types with a rule in the
  // server's code may appear.
  std::map<std::string, RewardRuleSettings> RewardRules = {{"GiftAd", {1, {{"diamond", 30}}}}};
  // The game list and hall switches; relative to the settings file's folder.
  std::string GamesFile = "games.json";
  // The application id account answers carry.
  std::string AppId = "fennic.ostrel";
  // The address clients reach this server at, ending in "/": every URL the
  // server hands out (the start-up payload's `domain`, picture addresses,
  // the backup address file) starts with it. Empty: "http://HOST:PORT/" of
  // the listener.
  std::string publicBase;
  // Peers whose X-Forwarded-For names the client (a reverse proxy in front
  // of this server); from any other peer the header is ignored.
  std::vector<std::string> trustedProxies;
  RateLimitSettings rateLimits;
  EventSettings events;
  UploadSettings Uploads;
  MatchSettings match;
  RoundRewardSettings rewards;
  BotSettings bots;
  RecordSettings records;
  RankSettings rank;
  DatabaseSettings database;
  DealSettings deals;
  FENNIC_JSON_FIELDS(PublicKey, Iv, TokenLifetimeSeconds, PasswordHashIterations, BlockedUserIds, BlockedCountries,
                     DayOffsetMinutes, StartingBalances, RewardRules, GamesFile, AppId, publicBase, trustedProxies,
                     rateLimits, events, Uploads, match, rewards, bots, records, rank, database, deals)
};

// Reads and checks the settings. `GamesFile` comes back resolved against
// the file's folder.
Platform::Result<GameSettings> LoadGameSettings(const std::filesystem::path& file);
// The same for text in memory; relative paths resolve against `folder`.
Platform::Result<GameSettings> ParseGameSettings(std::string_view text, const std::string& name,
                                                 const std::filesystem::path& folder);

}  // namespace Server
