// One Spider hint search on a mid-game table: the seeded deal with the
// whole stock dealt, so all ten columns hold ten or eleven cards.

#include <benchmark/benchmark.h>

#include "engine/controller/cards/deck.h"
#include "platform/core/log.h"
#include "platform/core/pinned_deal.h"
#include "variants/runner/table_session.h"
#include "variants/spider/spider_runner_variant.h"

namespace Tessary::Runner {
namespace {

void BM_SpiderHintSearchTenFullColumns(benchmark::State& state) {
  RegisterSpiderRunnerVariant();
  Platform::Log::SetLevel(Platform::LogLevel::Error);
  SessionOptions options;
  options.variant = "spider";
  options.deal = Platform::PinnedDeal(7, 104);
  options.instant = true;
  options.settings.suits = static_cast<int>(state.range(0));
  TableSession session(options);
  if (!session.Open()) {
    state.SkipWithError("the table did not open");
    return;
  }
  Controller::CardLogic& logic = *session.table().logic;
  while (logic.PackDeck->HasCards()) logic.OnClickPack();
  session.Settle();
  Controller::HintManager& hints = *session.table().hints;
  for (auto _ : state) {
    hints.UpdateAvailableForDragCards(false);
    benchmark::DoNotOptimize(hints.Hints.data());
  }
  state.counters["hints"] = static_cast<double>(hints.Hints.size());
  state.counters["candidates"] = static_cast<double>(hints.IsAvailableForMoveCardArray.size());
}
BENCHMARK(BM_SpiderHintSearchTenFullColumns)->ArgName("suits")->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Tessary::Runner
