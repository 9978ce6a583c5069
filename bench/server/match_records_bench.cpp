// The record list of a player with 20 current and 50 collected two-seat
// matches, as /pklist answers it (without the HTTP front), from 1 and 8
// threads.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "server/game/game_catalog.h"
#include "server/matches/match_records.h"
#include "server/storage/game_schema.h"
#include "server/storage/migrations.h"

namespace {

// Has to stay 1: the seat rows use seat numbers 1 and 2 as uids, and the collection rows below
// name uid 1 literally.
constexpr std::int64_t kSelf = 1;

struct Records {
  std::filesystem::path folder;
  std::unique_ptr<Server::Database> database;
  Server::GameSettings settings;
  Server::GameCatalog catalog;
  std::unique_ptr<Server::MatchRecords> records;

  Records() {
    // A writable array, because mkdtemp replaces the X's in place; each run so gets its own empty
    // folder.
    char pattern[] = "/tmp/fennic-records-bench-XXXXXX";
    folder = mkdtemp(pattern);
    database = std::move(Server::Database::Open(folder / "game.sqlite3")).value();
    (void)Server::Migrate(*database, Server::GameSchema());
    catalog = std::move(Server::LoadGameCatalog(std::filesystem::path(FENNIC_BENCH_SOURCE_DIR) /
                                                "content/server/games.json"))
                  .value();
    (void)database->Write([](Server::Connection& connection) -> Platform::Result<bool> {
      for (int uid : {1, 2}) {
        (void)connection
            .Prepare("INSERT INTO accounts (uid, device_id, name, avatar, frame_id, created_ms, last_login_ms) "
                     "VALUES (?, 'd', 'Player', '1', 1, 1, 1)")
            .Bind(std::int64_t{uid})
            .Run();
      }
      // n decides the state: 0 to 9 stay open, 10 to 19 are completed but not collected, 20 to 69
      // are completed and collected by uid 1. created_ms is 1000 + n, so no two matches share a
      // creation time.
      for (int n = 0; n < 70; ++n) {
        // Holds "pk", 16 hex digits and the terminating zero: 2 + 16 + 1 = 19. For n = 10 the id
        // is pk000000000000000a.
        char id[19];
        std::snprintf(id, sizeof id, "pk%016x", n);
        const bool open = n < 10;
        (void)connection
            .Prepare("INSERT INTO matches (seq_id, entry_id, game_id, player_count, max_score, created_ms, "
                     "wait_end_ms, deadline_ms, completed_ms) VALUES (?, 1001, 7, 2, 100000, ?, 1, 1, ?)")
            .Bind(id)
            .Bind(std::int64_t{1000 + n})
            .Bind(open ? std::optional<std::string>() : std::optional<std::string>("2000"))
            .Run();
        for (int seat : {1, 2}) {
          (void)connection
              .Prepare("INSERT INTO match_seats (seq_id, seat, uid, name, avatar, frame_id, joined_ms, score, "
                       "scored_ms) VALUES (?, ?, ?, 'p', '1', 1, ?, ?, 1500)")
              .Bind(id)
              .Bind(std::int64_t{seat})
              .Bind(std::int64_t{seat})
              .Bind(std::int64_t{1000 + n})
              .Bind(std::int64_t{seat == 1 ? 900 : 100})
              .Run();
        }
        // 20 current (10 open, 10 to collect), 50 collected.
        if (n >= 20)
          (void)connection.Prepare("INSERT INTO match_collections (seq_id, uid, collected_ms) VALUES (?, 1, 3000)")
              .Bind(id)
              .Run();
      }
      return true;
    });
    records = std::make_unique<Server::MatchRecords>(*database, settings, catalog);
  }
  // Takes things down in reverse: the record list goes before the database it was built on, and
  // the database before its folder is deleted.
  ~Records() {
    records.reset();
    database.reset();
    std::filesystem::remove_all(folder);
  }
};

// One instance for all threads of a run. Thread 0 builds it before its loop and deletes it after;
// the library holds every thread at the loop's start and end until all have arrived, so none uses
// the pointer too early or too late.
Records* shared = nullptr;

void BM_RecordList20Current50Collected(benchmark::State& state) {
  if (state.thread_index() == 0) shared = new Records();
  for (auto _ : state) benchmark::DoNotOptimize(shared->records->List(kSelf));
  if (state.thread_index() == 0) {
    delete shared;
    shared = nullptr;
  }
}
// Wall time rather than CPU time, so waiting between the 8 threads shows in the result.
BENCHMARK(BM_RecordList20Current50Collected)->Unit(benchmark::kMicrosecond)->Threads(1)->Threads(8)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
