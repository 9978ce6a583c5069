// The bots of the layout variants (TriPeaks, Pyramid) as the server's seats
// run them (--bot --instant, the default 3 s of thinking per step) over
// 1,000 seeded deals in one process
// without a window: deals per second, the share won and the mean total.
// One table playing every deal as a new match, and a fresh table per deal
// (built from its layout file and taken down again).

#include <benchmark/benchmark.h>

#include "platform/core/log.h"
#include "platform/core/pinned_deal.h"
#include "variants/runner/table_session.h"
#include "variants/pyramid/pyramid_runner_variant.h"
#include "variants/tripeaks/tripeaks_runner_variant.h"

namespace Tessary::Runner {
namespace {

constexpr int kDeals = 1000;
constexpr double kThinkSeconds = 3.0;

SessionOptions BotOptions(const char* variant, int seed) {
  SessionOptions options;
  options.variant = variant;
  options.deal = Platform::PinnedDeal(static_cast<std::uint64_t>(seed), 52);
  options.gameId = seed;
  options.instant = true;
  return options;
}

struct Tally {
  int played = 0;
  int won = 0;
  long long totals = 0;
  void Count(const TableSession& session) {
    ++played;
    won += session.variant().IsWon(session.table()) ? 1 : 0;
    totals += session.table().manager->LastTotal();
  }
  void Report(benchmark::State& state) const {
    state.counters["deals_per_second"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
    state.counters["won_share"] = played > 0 ? static_cast<double>(won) / played : 0.0;
    state.counters["mean_total"] = played > 0 ? static_cast<double>(totals) / played : 0.0;
  }
};

void Prepare() {
  RegisterTripeaksRunnerVariant();
  RegisterPyramidRunnerVariant();
  Platform::Log::SetLevel(Platform::LogLevel::Error);
}

void BM_BotDealsOneTable(benchmark::State& state, const char* variant) {
  Prepare();
  Tally tally;
  for (auto _ : state) {
    TableSession session(BotOptions(variant, 1));
    if (!session.Open()) return state.SkipWithError("the table did not open");
    for (int seed = 1; seed <= kDeals; ++seed) {
      if (seed > 1 && !session.NewMatch(Platform::PinnedDeal(static_cast<std::uint64_t>(seed), 52), seed))
        return state.SkipWithError("the table refused a deal");
      session.RunBot(kThinkSeconds);
      tally.Count(session);
    }
  }
  tally.Report(state);
}
BENCHMARK_CAPTURE(BM_BotDealsOneTable, tripeaks, "tripeaks")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_BotDealsOneTable, pyramid, "pyramid")->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_BotDealsFreshTables(benchmark::State& state, const char* variant) {
  Prepare();
  Tally tally;
  for (auto _ : state) {
    for (int seed = 1; seed <= kDeals; ++seed) {
      TableSession session(BotOptions(variant, seed));
      if (!session.Open()) return state.SkipWithError("the table did not open");
      session.RunBot(kThinkSeconds);
      tally.Count(session);
    }
  }
  tally.Report(state);
}
BENCHMARK_CAPTURE(BM_BotDealsFreshTables, tripeaks, "tripeaks")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_BotDealsFreshTables, pyramid, "pyramid")->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace Tessary::Runner
