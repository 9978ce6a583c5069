#include "engine/controller/hints/move_hint.h"

#include <utility>

#include "engine/controller/cards/card.h"
#include "engine/controller/cards/card_logic.h"
#include "engine/controller/cards/deck.h"
#include "engine/controller/hints/auto_complete_manager.h"

namespace Tessary::Controller {

void AddMoveHint(HintManager& hints, const Platform::Ref<Card>& card, const Platform::Ref<Deck>& destination,
                 const Card* top, bool completes, HintPlacers& placers) {
  Model::HintElement hint;
  hint.HintCard = card;
  hint.DestinationDeck = destination;
  hint.FromPosition = placers.cards.PositionOf(card->sceneObject());
  hint.ToPosition = top != nullptr ? placers.cards.PositionOf(top->sceneObject()) - hints.GetHintSpace(*top)
                                   : placers.piles.PositionOf(destination->sceneObject());
  hint.Type = Model::HintAnimationType::Move;
  if (completes) hints.AutoCompleteHints.push_back(hint);
  hints.Hints.push_back(std::move(hint));
}

}  // namespace Tessary::Controller
