/*
 * Sets up the state the game endpoints share, with the block lists turned into sets for quick
 * lookup.
 */
#include "server/game/game_context.h"

#include <cctype>

namespace Server {

namespace {
std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}
}  // namespace

// The parameters are moved from, so later members read `settings` and `catalog` instead; both must
// be declared ahead of the members built from them.
GameContext::GameContext(Database& store, GameSettings gameSettings, GameCatalog seed, const ServerClock& serverClock)
    : settings(std::move(gameSettings)),
      catalog(std::move(seed)),
      clock(serverClock),
      database(store),
      accounts(store, settings),
      reports(store, settings, catalog.conf.level2Exp),
      records(store),
      inbox(store),
      limits(store),
      housekeeping(store, settings),
      _blockedUsers(settings.BlockedUserIds.begin(), settings.BlockedUserIds.end()) {
  for (const std::string& country : settings.BlockedCountries) _blockedCountries.insert(Lower(country));
}

std::string GameContext::PublicBase() const {
  // A configured base is returned as it stands; only the listener's or the fallback one gets a "/"
  // added.
  if (!settings.publicBase.empty()) return settings.publicBase;
  return (_listener != nullptr ? _listener->BaseUrl() : std::string("http://127.0.0.1:8081")) + "/";
}

bool GameContext::IsBlockedCountry(std::string_view country) const {
  // Both sides are lowered, so "US" in the settings matches "us".
  return !_blockedCountries.empty() && _blockedCountries.contains(Lower(country));
}

}  // namespace Server
