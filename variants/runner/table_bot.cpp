// The runner's bot: the variant's next move while it has one, else a stock
// tap, until the match is won, stuck, out of time or 1,000 steps long.
// Stuck means a whole pass through the stock brought no progress: no card
// reached a foundation for the first time at that height and no face-down
// card turned up.

#include <algorithm>

#include "engine/controller/cards/card.h"
#include "engine/controller/cards/deck.h"
#include "engine/model/deck_type.h"
#include "variants/runner/table_session.h"

namespace Tessary::Runner {

using Controller::Card;
using Controller::Deck;
using Model::Enum::DeckType;

namespace {

constexpr int kMaxBotSteps = 1000;

// Progress is a new high of foundation cards or a new low of face-down
// tableau cards; going back and forth between the same states is none.
class ProgressMeter {
 public:
  explicit ProgressMeter(const Controller::CardLogic& logic) : _logic(logic) { Measure(); }

  // Measures the table; true when it made progress since the last measure.
  bool Measure() {
    int onFoundations = 0;
    int faceDown = 0;
    for (const Platform::Ref<Deck>& each : _logic.AllDeckArray) {
      const Deck& pile = *each;
      if (pile.Type == DeckType::DECK_TYPE_ACE) onFoundations += pile.CardsCount();
      if (pile.Type == DeckType::DECK_TYPE_PACK || pile.Type == DeckType::DECK_TYPE_WASTE) continue;
      for (const Platform::Ref<Card>& card : pile.CardsArray) faceDown += card->CardStatus == 0 ? 1 : 0;
    }
    const bool progress = onFoundations > _mostOnFoundations || faceDown < _fewestFaceDown;
    _mostOnFoundations = std::max(_mostOnFoundations, onFoundations);
    _fewestFaceDown = std::min(_fewestFaceDown, faceDown);
    if (progress) ++_progress;
    return progress;
  }
  int Count() const { return _progress; }

 private:
  const Controller::CardLogic& _logic;
  int _mostOnFoundations = -1;
  int _fewestFaceDown = 1 << 30;
  int _progress = 0;
};

}  // namespace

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
