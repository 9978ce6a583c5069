// The undo stack's costs on a Klondike-shaped table of the test variant
// (52 cards, seven columns, some cards drawn to the waste).

#include <benchmark/benchmark.h>

#include "engine/controller/cards/table_random.h"
#include "tests/engine/mini_table.h"

namespace Tessary::Controller::Testing {
namespace {

struct DealtTable {
  DealtTable() : table({.cardNums = 52, .columns = 7, .undo = true}) {
    TableRandom::Seed(1);
    table.Open();
    for (int i = 0; i < 5; ++i) table.logic->OnClickPack();
    table.undo->ResetUndoStates();
  }
  MiniTable table;
};

// One snapshot of all 13 piles: a record per card with its face, flags,
// drawing-order index and position.
void BM_WriteUndoState52(benchmark::State& state) {
  DealtTable dealt;
  MiniUndoPerformer& undo = *dealt.table.undo;
  const auto& piles = dealt.table.logic->AllDeckArray;
  std::int64_t written = 0;
  for (auto _ : state) {
    undo.AddUndoState(piles, false);
    // Keep the stack from growing without bound; the reset is not timed.
    if (++written % 1024 == 0) {
      state.PauseTiming();
      undo.ResetUndoStates();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_WriteUndoState52);

// One player's undo: gather the cards, rebuild and lay out every pile, count
// the step, refresh the button (the default, empty hint search).
void BM_Undo52(benchmark::State& state) {
  DealtTable dealt;
  MiniUndoPerformer& undo = *dealt.table.undo;
  const auto& piles = dealt.table.logic->AllDeckArray;
  for (auto _ : state) {
    state.PauseTiming();
    undo.AddUndoState(piles, false);
    state.ResumeTiming();
    undo.Undo(false);
  }
}
BENCHMARK(BM_Undo52);

// A snapshot and its undo, without the benchmark's pause and resume around
// the snapshot: one undo is this less BM_WriteUndoState52.
void BM_WriteAndUndo52(benchmark::State& state) {
  DealtTable dealt;
  MiniUndoPerformer& undo = *dealt.table.undo;
  const auto& piles = dealt.table.logic->AllDeckArray;
  for (auto _ : state) {
    undo.AddUndoState(piles, false);
    undo.Undo(false);
  }
}
BENCHMARK(BM_WriteAndUndo52);

// The part of an undo that is the variant's: laying out all 13 piles.
void BM_LayOutAllPiles52(benchmark::State& state) {
  DealtTable dealt;
  const auto& piles = dealt.table.logic->AllDeckArray;
  for (auto _ : state)
    for (const auto& pile : piles) pile->UpdateCardsPosition(false);
}
BENCHMARK(BM_LayOutAllPiles52);

}  // namespace
}  // namespace Tessary::Controller::Testing
