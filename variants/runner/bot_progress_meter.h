#pragma once
// How a bot tells progress from going round in circles: a new high of
// foundation cards or a new low of face-down tableau cards is progress;
// going back and forth between the same states is none. The runner's bot
// and the hall's autoplay measure the table after each step.

#include <algorithm>

#include "engine/controller/cards/card.h"
#include "engine/controller/cards/card_logic.h"
#include "engine/controller/cards/deck.h"
#include "engine/model/deck_type.h"

namespace Tessary::Runner {

using Model::Enum::DeckType;

class ProgressMeter {
 public:
  explicit ProgressMeter(const Controller::CardLogic& logic) : _logic(logic) { Measure(); }

  // Measures the table; true when it made progress since the last measure.
  bool Measure() {
    int onFoundations = 0;
    int faceDown = 0;
    for (const Platform::Ref<Controller::Deck>& each : _logic.AllDeckArray) {
      const Controller::Deck& pile = *each;
      // The Pyramid trash counts as a foundation: cards only ever reach it.
      if (pile.Type == DeckType::DECK_TYPE_ACE || pile.Type == DeckType::DECK_TYPE_PYRAMID_TRASH)
        onFoundations += pile.CardsCount();
      if (pile.Type == DeckType::DECK_TYPE_PACK || pile.Type == DeckType::DECK_TYPE_WASTE) continue;
      for (const Platform::Ref<Controller::Card>& card : pile.CardsArray) faceDown += card->CardStatus == 0 ? 1 : 0;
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

}  // namespace Tessary::Runner
