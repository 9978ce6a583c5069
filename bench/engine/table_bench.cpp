// The table's per-deal and per-step costs on the minimal test variant with
// seven columns (a Klondike-shaped table of 52 cards).

#include <benchmark/benchmark.h>

#include "engine/controller/cards/table_random.h"
#include "tests/engine/mini_table.h"

namespace Tessary::Controller::Testing {
namespace {

// One random deal order plus its deal: every pile emptied, 52 cards
// numbered and stacked in the stock, then dealt and laid out.
void BM_ShuffleAndDeal52(benchmark::State& state) {
  TableRandom::Seed(1);
  MiniTable table({.cardNums = 52, .columns = 7});
  table.Open();
  for (auto _ : state) {
    Platform::Status dealt = table.logic->Shuffle(false);
    benchmark::DoNotOptimize(dealt);
  }
}
BENCHMARK(BM_ShuffleAndDeal52);

// The bookkeeping after one step with the default (no-op) hint manager:
// the step count and clock, the hint search hook and the win test.
void BM_ActionAfterEachStep(benchmark::State& state) {
  MiniTable table({.cardNums = 52, .columns = 7});
  table.Open();
  for (auto _ : state) table.logic->ActionAfterEachStep();
  benchmark::DoNotOptimize(table.manager->StepCount());
}
BENCHMARK(BM_ActionAfterEachStep);

}  // namespace
}  // namespace Tessary::Controller::Testing
