// The FreeCell bot over 1,000 seeded deals in one process without a window
// (--bot --instant, 3 s of thinking per step), one table for every deal:
// deals per second and the share of them won.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "platform/core/log.h"
#include "platform/core/pinned_deal.h"
#include "variants/freecell/freecell_runner_variant.h"
#include "variants/runner/table_session.h"

namespace Tessary::Runner {
namespace {

constexpr int kDeals = 1000;
constexpr double kThinkSeconds = 3.0;

void BM_FreecellBotDealsOneTable(benchmark::State& state) {
  RegisterFreecellRunnerVariant();
  Platform::Log::SetLevel(Platform::LogLevel::Error);
  int won = 0;
  int played = 0;
  for (auto _ : state) {
    SessionOptions options;
    options.variant = "freecell";
    options.deal = Platform::PinnedDeal(1, 52);
    options.instant = true;
    TableSession session(options);
    if (!session.Open()) state.SkipWithError("the table did not open");
    for (int seed = 1; seed <= kDeals; ++seed) {
      if (seed > 1 && !session.NewMatch(Platform::PinnedDeal(static_cast<std::uint64_t>(seed), 52), seed))
        state.SkipWithError("the table refused a deal");
      session.RunBot(kThinkSeconds);
      won += session.variant().IsWon(session.table()) ? 1 : 0;
      ++played;
    }
  }
  state.SetItemsProcessed(played);
  state.counters["deals_per_second"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
  state.counters["won_share"] = played > 0 ? static_cast<double>(won) / played : 0.0;
}
BENCHMARK(BM_FreecellBotDealsOneTable)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace Tessary::Runner
