#pragma once
// What every game endpoint works with: the settings and seed data, the
// clock, and the stores over the one database.

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "server/accounts/account_store.h"
#include "server/game/game_catalog.h"
#include "server/game/housekeeping.h"
#include "server/game/user_records.h"
#include "server/http/http_listener.h"
#include "server/limits/rate_limiter.h"
#include "server/rewards/reward_reports.h"
#include "server/settings/game_settings.h"
#include "server/storage/database.h"
#include "server/time/server_clock.h"
#include "server/time/server_day.h"
#include "server/uploads/picture_store.h"

namespace Server {

class GameContext {
 public:
  GameContext(Database& store, GameSettings gameSettings, GameCatalog seed, const ServerClock& serverClock);
  GameContext(const GameContext&) = delete;
  GameContext& operator=(const GameContext&) = delete;

  bool IsBlockedUser(std::int64_t uid) const { return _blockedUsers.contains(uid); }
  bool IsBlockedCountry(std::string_view country) const;
  ServerDay Day(std::int64_t nowMs) const { return ServerDayAt(nowMs, settings.DayOffsetMinutes); }

  // The start of every URL this server hands out, ending in "/": the
  // `publicBase` setting, else the address of the listener serving it.
  std::string PublicBase() const;
  void ServeOn(const HttpListener& listener) { _listener = &listener; }

  const GameSettings settings;
  const GameCatalog catalog;
  const ServerClock& clock;
  Database& database;
  AccountStore accounts;
  RewardReports reports;
  UserRecords records;
  PlayerInbox inbox;
  RateLimiter limits;
  Housekeeping housekeeping;
  // The uploaded pictures a profile edit may name; null when the server
  // keeps none.
  PictureStore* pictures = nullptr;

 private:
  const HttpListener* _listener = nullptr;
  std::set<std::int64_t> _blockedUsers;
  std::set<std::string, std::less<>> _blockedCountries;  // lower-cased
};

}  // namespace Server
