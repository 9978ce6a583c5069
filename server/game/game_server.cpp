/*
 * Builds the game server from its options and attaches it to an HTTP listener. LoadOptions gathers
 * settings and catalog, Open creates the database, stores, routes and bots in dependency order,
 * and Mount connects the result to the listener. The parts refer to one another by plain pointers
 * and references, so the order in Open matters, and the server must outlive the listener's use of
 * it. A failure that leaves the server unusable ends Open with its status; lesser ones are logged
 * and start-up goes on.
 */
#include "server/game/game_server.h"

#include <system_error>

#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "server/game/account_endpoints.h"
#include "server/game/app_resume_endpoint.h"
#include "server/game/game_endpoints.h"
#include "server/game/report_endpoints.h"
#include "server/game/unbuilt_endpoints.h"
#include "server/matches/match_endpoints.h"
#include "server/matches/record_endpoints.h"
#include "server/matches/table_bot_check.h"
#include "server/ranks/rank_endpoints.h"
#include "server/rewards/level_up_rule.h"
#include "server/storage/game_schema.h"

namespace Server {

namespace {

constexpr const char* kTag = "[FennicServer]";

}  // namespace

Platform::Result<GameServer::Options> GameServer::LoadOptions(const std::filesystem::path& settingsFile) {
  Options options;
  std::filesystem::path file = settingsFile;
  const std::filesystem::path shipped = Platform::Paths::ContentPath() / "server";
  std::error_code error;
  // The error_code overload makes a missing or unreadable path simply false instead of throwing.
  if (file.empty() && std::filesystem::is_regular_file(shipped / "settings.json", error))
    file = shipped / "settings.json";
  if (!file.empty()) {
    auto settings = LoadGameSettings(file);
    if (!settings) return settings.status();
    options.settings = std::move(settings).value();
  } else {
    // With no settings file at all, the default list name is looked up in the shipped folder
    // rather than in the working directory.
    options.settings.GamesFile = (shipped / options.settings.GamesFile).string();
  }
  // Only an absent list is tolerated; one that exists but does not load fails the call, so a
  // broken list is not mistaken for an empty lobby.
  if (std::filesystem::is_regular_file(options.settings.GamesFile, error)) {
    auto catalog = LoadGameCatalog(options.settings.GamesFile);
    if (!catalog) return catalog.status();
    options.catalog = std::move(catalog).value();
  } else {
    Platform::Log::Warning(kTag, "no game list at ", options.settings.GamesFile, "; the lobby is empty");
  }
  return options;
}

Platform::Result<std::unique_ptr<GameServer>> GameServer::Open(Options options) {
  // The constructor is private, so std::make_unique cannot be used here.
  std::unique_ptr<GameServer> server(new GameServer());
  auto database = Database::Open(options.settings.database, options.dataDir / kDatabaseFile);
  if (!database) return database.status();
  server->_database = std::move(database).value();
  // The schema is brought up to date before any other step queries the database.
  if (auto migrated = Migrate(*server->_database, GameSchema()); !migrated) return migrated;
  if (auto settled = LevelUpRule::SettleExistingAccounts(*server->_database, options.catalog.conf.level2Exp); !settled)
    return settled;

  if (options.settings.PublicKey.empty()) {
    Platform::Log::Warning(kTag, "no message key in the settings: encrypted requests cannot be read");
  }
  // Either clock is held by reference: the server's own lives in the heap object, so it stays put
  // when the pointer is returned, while one passed in the options must outlive the server.
  const ServerClock& clock = options.clock != nullptr ? *options.clock : server->_systemClock;
  GameServer* self = server.get();
  // The context does not exist yet, so the callback goes through the server and finds it when
  // called; it must not be called before _context is set below.
  auto pictures = PictureStore::Open(options.dataDir, options.settings.database, options.settings.Uploads,
                                     [self] { return self->_context->PublicBase(); });
  if (!pictures) return pictures.status();
  server->_pictures = std::move(pictures).value();
  // The settings and catalog are moved out of the options here, so later steps must read them from
  // the context.
  server->_context =
      std::make_unique<GameContext>(*server->_database, std::move(options.settings), std::move(options.catalog), clock);
  server->_context->pictures = server->_pictures.get();
  // Unbound pictures left from an earlier run go now; later ones with the
  // next upload.
  if (auto swept = server->_pictures->Sweep(clock.NowMillis()); !swept)
    Platform::Log::Warning(kTag, "upload sweep: ", swept.message());
  server->_routes = std::make_unique<GameRoutes>(*server->_context);
  server->_uploads = std::make_unique<UploadEndpoints>(*server->_context, *server->_pictures);
  AddAccountEndpoints(*server->_routes, *server->_context);
  AddGameEndpoints(*server->_routes, *server->_context);
  AddReportEndpoints(*server->_routes, *server->_context);
  AddAppResumeEndpoint(*server->_routes, *server->_context);
  GameContext& context = *server->_context;
  const std::int32_t scorePerSecond = context.catalog.conf.scoreAmountPerSecondsLeft;
  // Without winnableOnly the pool stays null, and MatchBook is given that null pointer.
  if (context.settings.deals.winnableOnly) {
    std::unique_ptr<SeedCheck> check = std::move(options.seedCheck);
    if (check == nullptr) check = std::make_unique<TableBotCheck>(scorePerSecond, kWinnableThinkSeconds);
    server->_winnable = std::make_unique<WinnableSeeds>(std::move(check));
  }
  server->_matches = std::make_unique<MatchBook>(
      context.database, context.settings, context.catalog,
      ScoreBound(Platform::Paths::ContentPath() / "layouts" / "TripeaksLayouts.json", scorePerSecond),
      server->_winnable.get());
  AddMatchEndpoints(*server->_routes, context, *server->_matches);
  server->_records = std::make_unique<MatchRecords>(context.database, context.settings, context.catalog);
  // The rule keeps the store it is given, so the match records have to be created first.
  context.reports.AddRule("RoundReward", std::make_unique<RoundRewardRule>(*server->_records));
  AddRecordEndpoints(*server->_routes, context, *server->_records);
  server->_rank = std::make_unique<RankBoard>(context.database, context.settings.rank, context.catalog.conf.level2Exp);
  AddRankEndpoints(*server->_routes, context, *server->_rank);
  // The bots play through the match book, so they are created after it.
  server->_bots = std::make_unique<BotPlayers>(*server->_matches, context.settings.bots, scorePerSecond, context.clock);
  AddUnbuiltEndpoints(*server->_routes);
  return server;
}

void GameServer::Mount(HttpListener& listener) {
  // Answers the listener gives before a route runs still go out in the game's envelope, sealed as
  // the request was.
  listener.SetRequestGuard(kMostBodyBytes,
                           [routes = _routes.get()](const httplib::Request& request, httplib::Response& response) {
                             routes->WriteRefusal(request, response);
                           });
  // Gives PublicBase an address to fall back on when the publicBase setting is not used.
  _context->ServeOn(listener);
  // For a load balancer or a service manager: 200 while the storage
  // answers, 503 when it does not. Like every GET it runs on the loop: one
  // trivial query on a pooled connection.
  listener.router().Get("/healthz", [database = _database.get()](const RouteRequest&, httplib::Response& response) {
    const auto reachable = database->Ping();
    response.status = reachable ? 200 : 503;
    response.set_content(reachable ? "ok\n" : "storage unreachable\n", "text/plain");
    if (!reachable) Platform::Log::Warning(kTag, "health check: ", reachable.message());
  });
  _routes->Mount(listener.router());
  _uploads->Mount(listener.router());
}

}  // namespace Server
