// The Klondike bot as the server's seats run it (--bot --instant, the
// default 3 s of thinking per step), over 1,000 seeded deals in one process
// without a window: deals per second and the share of them won. One table
// plays every deal (a new game on the same table, as StartNewGame deals
// it), and for comparison every deal gets a table of its own (what each
// fennic-table process builds).

#include <benchmark/benchmark.h>

#include <cstdint>

#include "platform/core/log.h"
#include "platform/core/pinned_deal.h"
#include "variants/klondike/klondike_runner_variant.h"
#include "variants/runner/table_session.h"

namespace Tessary::Runner {
namespace {

constexpr int kDeals = 1000;
constexpr double kThinkSeconds = 3.0;

SessionOptions BotOptions(int seed) {
  SessionOptions options;
  options.deal = Platform::PinnedDeal(static_cast<std::uint64_t>(seed), 52);
  options.gameId = seed;
  options.instant = true;
  return options;
}

void Report(benchmark::State& state, int played, int won) {
  state.SetItemsProcessed(played);
  state.counters["deals_per_second"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
  state.counters["won_share"] = played > 0 ? static_cast<double>(won) / played : 0.0;
}

void BM_KlondikeBotDealsOneTable(benchmark::State& state) {
  RegisterKlondikeRunnerVariant();
  Platform::Log::SetLevel(Platform::LogLevel::Error);
  int won = 0;
  int played = 0;
  for (auto _ : state) {
    TableSession session(BotOptions(1));
    if (!session.Open()) state.SkipWithError("the table did not open");
    for (int seed = 1; seed <= kDeals; ++seed) {
      if (seed > 1 && !session.NewMatch(Platform::PinnedDeal(static_cast<std::uint64_t>(seed), 52), seed))
        state.SkipWithError("the table refused a deal");
      session.RunBot(kThinkSeconds);
      won += session.variant().IsWon(session.table()) ? 1 : 0;
      ++played;
    }
  }
  Report(state, played, won);
}
BENCHMARK(BM_KlondikeBotDealsOneTable)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_KlondikeBotDealsFreshTables(benchmark::State& state) {
  RegisterKlondikeRunnerVariant();
  Platform::Log::SetLevel(Platform::LogLevel::Error);
  int won = 0;
  int played = 0;
  for (auto _ : state) {
    for (int seed = 1; seed <= kDeals; ++seed) {
      TableSession session(BotOptions(seed));
      if (!session.Open()) state.SkipWithError("the table did not open");
      session.RunBot(kThinkSeconds);
      won += session.variant().IsWon(session.table()) ? 1 : 0;
      ++played;
    }
  }
  Report(state, played, won);
}
BENCHMARK(BM_KlondikeBotDealsFreshTables)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace Tessary::Runner
