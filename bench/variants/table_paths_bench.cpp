// The table's hot paths a person waits on: the full move search after a
// step (a mid-game Klondike table with 24 cards in the stock, a TriPeaks
// table), a fresh Klondike table (what each fennic-table process and each
// new seat builds), and the save when the app goes to the background after
// 400 steps (encoding the record, and the whole pause with the write).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>

#include "engine/controller/cards/card_logic.h"
#include "engine/controller/cards/deck.h"
#include "engine/controller/hints/hint_manager.h"
#include "engine/controller/undo/undo_performer.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/pinned_deal.h"
#include "platform/core/player_prefs.h"
#include "variants/klondike/klondike_runner_variant.h"
#include "variants/klondike/klondike_undo_performer.h"
#include "variants/runner/table_session.h"
#include "variants/tripeaks/tripeaks_runner_variant.h"

namespace Tessary::Runner {
namespace {

SessionOptions Table(const char* variant, int seed) {
  RegisterKlondikeRunnerVariant();
  RegisterTripeaksRunnerVariant();
  SessionOptions options;
  options.variant = variant;
  options.deal = Platform::PinnedDeal(static_cast<std::uint64_t>(seed), 52);
  options.gameId = seed;
  options.instant = true;
  return options;
}

// The first moves of the game that leave the stock alone, so the stock
// still holds its 24 cards.
void PlayColumnMoves(TableSession& session, int moves) {
  Controller::HintManager& hints = *session.table().hints;
  for (int i = 0; i < moves && hints.IsHasHint(); ++i) {
    Controller::Card& card = *hints.Hints.front().HintCard;
    hints.HintAndSetByClick(card);
    session.Settle();
  }
}

void SearchMoves(benchmark::State& state, TableSession& session) {
  Controller::HintManager& hints = *session.table().hints;
  for (auto _ : state) {
    hints.UpdateAvailableForDragCards(false);
    benchmark::DoNotOptimize(hints.Hints.data());
  }
  state.counters["moves"] = static_cast<double>(hints.Hints.size());
}

void BM_KlondikeMoveSearchMidGame(benchmark::State& state) {
  Platform::ScopedLogCapture quiet;
  // Of the first 200 deals, the one with the most moves after its first few.
  int best = 1;
  std::size_t most = 0;
  for (int seed = 1; seed <= 200; ++seed) {
    TableSession probe(Table("klondike", seed));
    if (!probe.Open()) continue;
    PlayColumnMoves(probe, 3);
    if (probe.table().hints->Hints.size() > most) {
      most = probe.table().hints->Hints.size();
      best = seed;
    }
  }
  TableSession session(Table("klondike", best));
  if (!session.Open()) return state.SkipWithError("the table did not open");
  PlayColumnMoves(session, 3);
  state.counters["stock"] = session.table().logic->PackDeck->CardsCount();
  SearchMoves(state, session);
}
BENCHMARK(BM_KlondikeMoveSearchMidGame)->Unit(benchmark::kMicrosecond);

void BM_TripeaksMoveSearch(benchmark::State& state) {
  Platform::ScopedLogCapture quiet;
  TableSession session(Table("tripeaks", 7));
  if (!session.Open()) return state.SkipWithError("the table did not open");
  // Mid-game: the bot's first ten steps, so more of the layout lies open.
  for (int step = 0; step < 10; ++step) {
    Controller::HintManager& hints = *session.table().hints;
    if (hints.IsHasHint())
      hints.HintAndSetByClick(*hints.Hints.front().HintCard);
    else
      session.table().logic->OnClickPack();
    session.Settle();
  }
  SearchMoves(state, session);
}
BENCHMARK(BM_TripeaksMoveSearch)->Unit(benchmark::kMicrosecond);

void BM_FreshKlondikeTable(benchmark::State& state) {
  Platform::ScopedLogCapture quiet;
  int seed = 1;
  for (auto _ : state) {
    TableSession session(Table("klondike", seed++));
    if (!session.Open()) return state.SkipWithError("the table did not open");
  }
  state.counters["tables_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FreshKlondikeTable)->Unit(benchmark::kMicrosecond);

// A Klondike table 400 stock taps in: 400 snapshots on the undo stack.
struct LongGame {
  LongGame() : session(Table("klondike", 9)) {
    if (!session.Open()) return;
    for (int i = 0; i < 400; ++i) session.table().logic->OnClickPack();
  }
  Controller::KlondikeUndoPerformer& undo() {
    return *dynamic_cast<Controller::KlondikeUndoPerformer*>(session.table().undo);
  }
  TableSession session;
};

void BM_SaveRecordOf400Steps(benchmark::State& state) {
  Platform::ScopedLogCapture quiet;
  LongGame game;
  Controller::KlondikeUndoData& record = game.undo().StatesData();
  if (record.States.size() != 400) return state.SkipWithError("the game has not 400 steps");
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = Controller::UndoPerformer::SerializeSave(record);
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveRecordOf400Steps)->Unit(benchmark::kMicrosecond);

// The whole trip to the background and back: the temporary snapshot, the
// record, the preference write to a scratch data folder, the snapshot
// dropped on return.
void BM_PauseSaveOf400Steps(benchmark::State& state) {
  Platform::ScopedLogCapture quiet;
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "fennic-pause-bench";
  Platform::PlayerPrefs::Close();
  Platform::Paths::SetPersistentDataPath(folder);
  {
    LongGame game;
    for (auto _ : state) {
      game.session.engine().SetApplicationPause(true);
      game.session.engine().SetApplicationPause(false);
    }
  }
  Platform::PlayerPrefs::Close();
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_PauseSaveOf400Steps)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Tessary::Runner
