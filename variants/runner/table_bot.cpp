// The runner's bot: the variant's next move while it has one, else a stock
// tap, until the match is won, stuck, out of time or 1,000 steps long.
// Stuck means a whole pass through the stock brought no progress: no card
// reached a foundation for the first time at that height and no face-down
// card turned up.

#include "variants/runner/bot_progress_meter.h"
#include "variants/runner/table_session.h"

namespace Tessary::Runner {

namespace {
constexpr int kMaxBotSteps = 1000;
}

using Controller::Deck;

void TableSession::RunBot(double thinkSeconds) {
  Controller::CardLogic& logic = *_table.logic;
  ProgressMeter progress(logic);
  int progressAtPassStart = progress.Count();
  for (int steps = 0; steps < kMaxBotSteps && !MatchEnded() && !_variant->IsWon(_table); ++steps) {
    Settle();
    if (MatchEnded() || _variant->IsWon(_table)) break;
    if (const std::optional<BotMove> move = _variant->NextBotMove(_table)) {
      if (!DragTo(*move->card, move->dropPoint)) break;
    } else {
      Deck* stock = logic.PackDeck.Get();
      const Deck* waste = logic.WasteDeck.Get();
      if (stock == nullptr) break;
      if (!stock->HasCards()) {
        // A recycle begins the next pass; the pass before it had to help.
        if (waste == nullptr || !waste->HasCards() || progress.Count() == progressAtPassStart) break;
        progressAtPassStart = progress.Count();
      }
      if (!Tap(*stock, std::nullopt).empty()) break;
    }
    RunFor(thinkSeconds);
    progress.Measure();
  }
  // A won game ends with its animation; anything else the bot ends itself.
  Settle();
  if (!MatchEnded()) EndMatch();
  Settle();
}

}  // namespace Tessary::Runner
