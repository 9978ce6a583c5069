// The TriPeaks bot as the server's seats run it (fennic-table --bot
// --instant): for each of 1,000 seeded deals a table is built from its
// layout file, dealt, played by the bot until the match ends and taken
// down. BM_TripeaksBotDeals reports deals per second; BM_TripeaksTableOnly
// does the same without the bot, so the difference is the bot's play.

#include <benchmark/benchmark.h>

#include "platform/core/log.h"
#include "platform/core/pinned_deal.h"
#include "variants/runner/table_session.h"
#include "variants/tripeaks/tripeaks_runner_variant.h"

namespace {

constexpr int kDeals = 1000;
constexpr double kThinkSeconds = 3.0;

void PlayDeals(benchmark::State& state, bool bot) {
  Platform::Log::SetLevel(Platform::LogLevel::Error);
  Tessary::Runner::RegisterTripeaksRunnerVariant();
  long long won = 0;
  long long totals = 0;
  for (auto _ : state) {
    for (int seed = 1; seed <= kDeals; ++seed) {
      Tessary::Runner::SessionOptions options;
      options.variant = "tripeaks";
      options.deal = Platform::PinnedDeal(static_cast<std::uint64_t>(seed), 52);
      options.gameId = seed;
      options.instant = true;
      Tessary::Runner::TableSession session(std::move(options));
      if (!session.Open()) {
        state.SkipWithError("a seeded deal was refused");
        return;
      }
      if (!bot) continue;
      session.RunBot(kThinkSeconds);
      won += session.variant().IsWon(session.table()) ? 1 : 0;
      totals += session.table().manager->LastTotal();
    }
  }
  const double deals = static_cast<double>(state.iterations()) * kDeals;
  state.counters["deals_per_second"] = benchmark::Counter(deals, benchmark::Counter::kIsRate);
  if (!bot) return;
  state.counters["won_share"] = static_cast<double>(won) / deals;
  state.counters["mean_total"] = static_cast<double>(totals) / deals;
}

void BM_TripeaksBotDeals(benchmark::State& state) { PlayDeals(state, true); }
void BM_TripeaksTableOnly(benchmark::State& state) { PlayDeals(state, false); }

BENCHMARK(BM_TripeaksBotDeals)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TripeaksTableOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
