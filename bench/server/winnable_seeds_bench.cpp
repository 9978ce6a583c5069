// The winnable-seed check as the server's pool runs it: random seeds of the
// pinned generator, each dealt on the kept table and played by the bot in
// this process, on one thread (one core). Reports checks per second and the
// share the bot won, per table; the pool fills at won_share * checks per
// second.

#include <benchmark/benchmark.h>

#include <random>

#include "platform/core/log.h"
#include "server/matches/table_bot_check.h"

namespace {

using namespace Server;

constexpr int kChecks = 400;
constexpr double kThinkSeconds = kWinnableThinkSeconds;
constexpr std::int32_t kScorePerSecond = 2;

void Checks(benchmark::State& state, DealTable table) {
  Platform::Log::SetLevel(Platform::LogLevel::Error);
  TableBotCheck check(kScorePerSecond, kThinkSeconds);
  std::mt19937_64 random(26);
  int checked = 0;
  int won = 0;
  for (auto _ : state) {
    for (int i = 0; i < kChecks; ++i) {
      won += check.BotWins(table, DrawSeed(random)) ? 1 : 0;
      ++checked;
    }
  }
  check.Close();
  state.SetItemsProcessed(checked);
  state.counters["checks_per_second"] = benchmark::Counter(checked, benchmark::Counter::kIsRate);
  state.counters["won_share"] = checked > 0 ? static_cast<double>(won) / checked : 0.0;
}

void BM_WinnableChecksThreeCard(benchmark::State& state) { Checks(state, kThreeCardKlondike); }
void BM_WinnableChecksOneCard(benchmark::State& state) { Checks(state, kOneCardKlondike); }
void BM_WinnableChecksTripeaks(benchmark::State& state) { Checks(state, kTripeaks); }
BENCHMARK(BM_WinnableChecksThreeCard)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_WinnableChecksOneCard)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_WinnableChecksTripeaks)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
