// The RANK board of 10,000 players: the whole ranking (top 100 and the
// caller's own row) and a settlement, each computing the standings from
// the period's scores.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "server/ranks/rank_board.h"
#include "server/storage/game_schema.h"
#include "server/storage/migrations.h"

namespace {

// Also the highest uid, since accounts and seats are numbered from 1 to this.
constexpr int kPlayers = 10'000;
// Seven days: 7 * 24 * 3600 * 1000. Both benchmarks derive their current time from it.
constexpr std::int64_t kPeriodMs = 604'800'000;

struct Board {
  std::filesystem::path folder;
  std::unique_ptr<Server::Database> database;
  Server::RankSettings settings;
  std::unique_ptr<Server::RankBoard> board;

  Board() {
    char pattern[] = "/tmp/fennic-rank-bench-XXXXXX";
    folder = mkdtemp(pattern);
    database = std::move(Server::Database::Open(folder / "game.sqlite3")).value();
    (void)Server::Migrate(*database, Server::GameSchema());
    settings.rewardDatas = {{1, {{"bonus_credits", 5000}}}, {10, {{"bonus_credits", 1000}}}, {100, {{"diamond", 5}}}};
    (void)database->Write([](Server::Connection& connection) -> Platform::Result<bool> {
      (void)connection.Prepare(
              "INSERT INTO matches (seq_id, entry_id, game_id, player_count, max_score, created_ms, wait_end_ms, "
              "deadline_ms) VALUES ('pk0000000000000001', 1001, 7, 10000, 100000, 1, 1, 1)")
          .Run();
      // Every player sits in the one match, with the uid as seat number. 7919 shares no factor
      // with 50,000, so the 10,000 scores are all different and out of uid order: uid 1 gets 7920,
      // uid 7 gets 5434. The largest product, 79,190,000, still fits an int.
      for (int uid = 1; uid <= kPlayers; ++uid) {
        (void)connection
            .Prepare("INSERT INTO accounts (uid, device_id, name, avatar, frame_id, created_ms, last_login_ms) "
                     "VALUES (?, ?, ?, '1', 1, 1, 1)")
            .Bind(std::int64_t{uid})
            .Bind("device-" + std::to_string(uid))
            .Bind("Player" + std::to_string(uid))
            .Run();
        (void)connection
            .Prepare("INSERT INTO match_seats (seq_id, seat, uid, name, avatar, frame_id, joined_ms, score, scored_ms) "
                     "VALUES ('pk0000000000000001', ?1, ?1, 'p', '1', 1, 1, ?2, ?3)")
            .Bind(std::int64_t{uid})
            .Bind(std::int64_t{(uid * 7919) % 50'000 + 1})
            .Bind(std::int64_t{1000 + uid})
            .Run();
      }
      return true;
    });
    board = std::make_unique<Server::RankBoard>(*database, settings, 0);
  }
  // The board is released before the database it was given, and the folder is removed last, once
  // the database is closed.
  ~Board() {
    board.reset();
    database.reset();
    std::filesystem::remove_all(folder);
  }
};

void BM_RankDetailOf10000Players(benchmark::State& state) {
  Board board;
  // Mid-period, 302,400,000, later than every scored_ms written above (1001 to 11,000).
  const std::int64_t now = kPeriodMs / 2;
  for (auto _ : state) benchmark::DoNotOptimize(board.board->Ranking(5000, 0, 1, Server::RankBoard::kDetailRows, now));
}
BENCHMARK(BM_RankDetailOf10000Players)->Unit(benchmark::kMillisecond);

void BM_RankSettleOf10000Players(benchmark::State& state) {
  // Built outside the timed loop. The library may call this function again with more iterations,
  // and each call then starts from a fresh database without earlier settlements.
  Board board;
  const std::int64_t now = kPeriodMs * 2;  // the first period is COMPLETED
  std::int64_t uid = 0;
  // Moves to another player on each pass: uid 2 first, up to 10,000, then 1, and from pass 10,001
  // on the same players come round again.
  for (auto _ : state) benchmark::DoNotOptimize(board.board->Settle(++uid % kPlayers + 1, 0, 1, now));
}
BENCHMARK(BM_RankSettleOf10000Players)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
