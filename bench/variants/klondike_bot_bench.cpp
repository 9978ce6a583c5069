// The Klondike bot as the server's seats run it (--bot --instant, the
// default 3 s of thinking per step), over 1,000 seeded deals in one process
// without a window: deals per second and the share of them won.

#include <benchmark/benchmark.h>

#include "platform/core/log.h"
#include "platform/core/pinned_deal.h"
#include "variants/klondike/klondike_runner_variant.h"
#include "variants/runner/table_session.h"

namespace Tessary::Runner {
namespace {

constexpr int kDeals = 1000;

void BM_KlondikeBotDeals(benchmark::State& state) {
  RegisterKlondikeRunnerVariant();
  Platform::Log::SetLevel(Platform::LogLevel::Error);
  int won = 0;
  int played = 0;
  for (auto _ : state) {
    for (int seed = 1; seed <= kDeals; ++seed) {
      SessionOptions options;
      options.deal = Platform::PinnedDeal(static_cast<std::uint64_t>(seed), 52);
      options.gameId = seed;
      options.instant = true;
      TableSession session(options);
      if (!session.Open()) state.SkipWithError("the table did not open");
      session.RunBot(3.0);
      won += session.variant().IsWon(session.table()) ? 1 : 0;
      ++played;
    }
  }
  state.SetItemsProcessed(played);
  state.counters["deals_per_second"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
  state.counters["won_share"] = played > 0 ? static_cast<double>(won) / played : 0.0;
}
BENCHMARK(BM_KlondikeBotDeals)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace Tessary::Runner
