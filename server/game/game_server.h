#pragma once
// The game server: the database in the data folder (schema brought up to
// date on open), the stores and the endpoints, mounted on the shared HTTP
// listener next to the content server.

#include <cstddef>
#include <filesystem>
#include <memory>

#include "platform/core/result.h"
#include "server/game/game_catalog.h"
#include "server/game/game_context.h"
#include "server/game/game_routes.h"
#include "server/http/http_listener.h"
#include "server/matches/bot_players.h"
#include "server/matches/match_book.h"
#include "server/matches/match_records.h"
#include "server/matches/winnable_seeds.h"
#include "server/ranks/rank_board.h"
#include "server/settings/game_settings.h"
#include "server/storage/database.h"
#include "server/time/server_clock.h"
#include "server/uploads/picture_store.h"
#include "server/uploads/upload_endpoints.h"

namespace Server {

class GameServer {
 public:
  // No route takes a longer body, whatever its own limit says.
  static constexpr std::size_t kMostBodyBytes = 1024 * 1024;
  static constexpr const char* kDatabaseFile = "game.sqlite3";

  struct Options {
    std::filesystem::path dataDir;
    GameSettings settings;
    GameCatalog catalog;
    const ServerClock* clock = nullptr;  // the system clock when unset
    // What winnable seeds are checked with; the table's bot when unset.
    std::unique_ptr<SeedCheck> seedCheck;
  };

  // The settings from `settingsFile` (or, when empty, the shipped
  // content/server/settings.json when there is one) and the game list they
  // name; a missing game list serves an empty one, with a warning.
  static Platform::Result<Options> LoadOptions(const std::filesystem::path& settingsFile);

  static Platform::Result<std::unique_ptr<GameServer>> Open(Options options);

  // Adds the endpoints and the body limit; before the listener binds.
  void Mount(HttpListener& listener);

  GameContext& context() { return *_context; }
  MatchBook& matches() { return *_matches; }
  // The pool new matches deal from; null unless deals.winnableOnly.
  WinnableSeeds* winnableSeeds() { return _winnable.get(); }

 private:
  GameServer() = default;

  SystemServerClock _systemClock;
  std::unique_ptr<Database> _database;
  std::unique_ptr<GameContext> _context;
  std::unique_ptr<GameRoutes> _routes;
  std::unique_ptr<PictureStore> _pictures;
  std::unique_ptr<UploadEndpoints> _uploads;
  std::unique_ptr<WinnableSeeds> _winnable;
  std::unique_ptr<MatchBook> _matches;
  std::unique_ptr<MatchRecords> _records;
  std::unique_ptr<RankBoard> _rank;
  // Last, so its threads stop before what they use goes.
  std::unique_ptr<BotPlayers> _bots;
};

}  // namespace Server
