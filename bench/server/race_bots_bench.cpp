// A 100-seat race with one person: from the end of the seating wait until
// the ranking is complete, the 99 free seats are each played by a bot
// (fennic-table --bot, a child process, bots.workers at a time, as shipped)
// and scored. Reports the seconds from the wait's end to the full ranking.
// Run it on 2 cores: taskset -c 0,1.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/core/log.h"
#include "server/game/game_server.h"
#include "server/time/server_clock.h"

namespace {

using namespace Server;

constexpr std::int32_t kRaceEntry = 3001;
constexpr int kSeats = 100;
constexpr std::int64_t kStartMillis = 1709632800000;

std::filesystem::path TableRunner() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path() / "bin" /
         "fennic-table";
}

// How many seats of the match hold a score.
std::int64_t Scored(GameServer& server, const std::string& seqId) {
  auto count = server.context().database.Read([&](Connection& connection) -> Platform::Result<std::int64_t> {
    auto query = connection.Prepare("SELECT COUNT(score) FROM match_seats WHERE seq_id = ?");
    query.Bind(seqId);
    auto row = query.Next();
    if (!row) return row.status();
    return query.Int(0);
  });
  return count.value_or(-1);
}

void BM_RaceBotsWaitEndToRanking(benchmark::State& state) {
  Platform::Log::SetLevel(Platform::LogLevel::Error);
  const auto folder = std::filesystem::temp_directory_path() / ("fennic-race-bench-" + std::to_string(::getpid()));
  double seconds = 0;
  int botsScored = 0;
  for (auto _ : state) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    ManualServerClock clock(kStartMillis);
    auto options =
        GameServer::LoadOptions(std::filesystem::path(FENNIC_BENCH_SOURCE_DIR) / "content/server/settings.json");
    if (!options) return state.SkipWithError(options.error().c_str());
    options->dataDir = folder;
    options->clock = &clock;
    options->settings.PasswordHashIterations = 1000;
    // Level 3 opens the race; credits pay its fee.
    options->settings.StartingBalances = {{"credits", 100000}, {"experience", 1000000}};
    options->settings.bots.tablePath = TableRunner().string();
    auto opened = GameServer::Open(std::move(options).value());
    if (!opened) return state.SkipWithError(opened.error().c_str());
    GameServer& server = **opened;
    auto signedIn = server.context().accounts.SignInGuest("race-bench", clock.NowMillis(),
                                                          [](Connection&) -> Platform::Result<bool> { return true; });
    if (!signedIn || !*signedIn) return state.SkipWithError("no account");
    const std::int64_t uid = (*signedIn)->account.uid;
    GameMessage::MSGGameDataRequest enter;
    enter.pkId = kRaceEntry;
    enter.note = R"({"entryFee":[{"unit":"credits","number":100}]})";
    auto entered = server.matches().Enter(uid, enter, clock.NowMillis());
    if (!entered || entered->code != 0) return state.SkipWithError(entered ? entered->message.c_str() : "no entry");
    const auto& match = entered->record;
    GameMessage::MSGGameResultBody result;
    result.pkId = match.id;
    result.pkSeqId = match.pkSeqId;
    result.gameId = match.gameId;
    result.score = 1000;
    if (auto submitted = server.matches().Submit(uid, result, clock.NowMillis()); !submitted)
      return state.SkipWithError("the result was not taken");

    const std::string seqId(GameMessage::TextOf(match.pkSeqId));
    const auto start = std::chrono::steady_clock::now();
    clock.Advance((server.context().settings.match.seatWaitSeconds + 1) * 1000);
    while (Scored(server, seqId) < kSeats) {
      if (std::chrono::steady_clock::now() - start > std::chrono::minutes(2))
        return state.SkipWithError("the bots did not finish in two minutes");
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    result.gameId = 0;
    result.score = 0;
    auto ranking = server.matches().Submit(uid, result, clock.NowMillis());
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!ranking || static_cast<int>(ranking->record.rankList.size()) != kSeats)
      return state.SkipWithError("the ranking is not complete");
    state.SetIterationTime(seconds);
    // A runner that fails scores 0 at once; the figure counts only bots that played.
    botsScored = 0;
    for (const auto& row : ranking->record.rankList) botsScored += row.uid == 0 && row.score > 0 ? 1 : 0;
  }
  std::filesystem::remove_all(folder);
  state.counters["wait_end_to_ranking_s"] = seconds;
  state.counters["bots_scored"] = botsScored;
}
BENCHMARK(BM_RaceBotsWaitEndToRanking)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
