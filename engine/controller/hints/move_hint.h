#pragma once
// One found move as the column variants' searches record it: the glide of
// a card from where it lies onto a pile, aimed one hint gap below the
// pile's top card (HintManager::GetHintSpace), or at the pile itself when
// it is empty.

#include "engine/controller/cards/world_placer.h"
#include "engine/controller/hints/hint_manager.h"

namespace Tessary::Controller {

// The positions a search reads for many cards and piles, worked out once.
struct HintPlacers {
  WorldPlacer cards;
  WorldPlacer piles;
};

// Appends the move of `card` onto `destination`, whose top card is `top`
// (null when empty), to hints.Hints, and also to hints.AutoCompleteHints
// when `completes`.
void AddMoveHint(HintManager& hints, const Platform::Ref<Card>& card, const Platform::Ref<Deck>& destination,
                 const Card* top, bool completes, HintPlacers& placers);

}  // namespace Tessary::Controller
