/*
 * Finds the moves the table offers and turns each into a hint with its start and end positions. A
 * search gathers the foundations and columns as targets, then tries every movable card against
 * each of them with the deck's own drop rule. Accepted moves go to Hints, and those that make
 * progress also go to AutoCompleteHints, which decides whether the auto-complete button is on.
 */
#include "variants/klondike/klondike_hint_manager.h"

#include "engine/controller/hints/auto_complete_manager.h"
#include "engine/controller/cards/card.h"
#include "engine/controller/cards/card_logic.h"
#include "engine/controller/cards/deck.h"
#include "engine/controller/cards/world_placer.h"
#include "variants/klondike/klondike_deck.h"

namespace Tessary::Controller {

using Model::HintAnimationType;
using Model::HintElement;
using Model::Enum::DeckType;
using Platform::Ref;

void KlondikeHintManager::ReadLayoutFields(const Platform::LayoutFields& fields) {
  if (CardLogic* logic = fields.ComponentAt<CardLogic>("cardLogic"))
    SetTable(*logic, fields.ComponentAt<AutoCompleteManager>("autoComplete"));
  // A layout without these times keeps the current values.
  TapToPlaceTranslateTime = fields.Float("tapToPlaceTranslateTime", TapToPlaceTranslateTime);
  HintTranslateTime = fields.Float("hintTranslateTime", HintTranslateTime);
}

void KlondikeHintManager::GenerateHints(bool isAutoComplete) {
  CurrentHintIndex = 0;
  Hints.clear();
  AutoCompleteHints.clear();
  const CardLogic* logic = Logic();
  if (logic == nullptr) {
    // The lists are already empty here, so the button must go off with them.
    ActivateAutoCompleteHintButton(false);
    return;
  }
  // The destinations and their drop points, worked out once per search;
  // cards share one parent, piles another.
  WorldPlacer cardPositions;
  WorldPlacer pilePositions;
  _targets.clear();
  for (const Ref<Deck>& each : logic->AllDeckArray) {
    Deck* pile = each.Get();
    if (pile == nullptr) continue;
    if (pile->Type != DeckType::DECK_TYPE_ACE && pile->Type != DeckType::DECK_TYPE_BOTTOM) continue;
    // The top card is stored with the pile, so the targets hold only while no card moves; each
    // search rebuilds them.
    _targets.push_back({each, pile, pile->GetTopCard()});
  }
  for (const Ref<Card>& candidate : IsAvailableForMoveCardArray) {
    Card* card = candidate.Get();
    const Deck* source = card != nullptr ? card->GetDeck() : nullptr;
    // Cards on foundations are never hinted.
    if (source == nullptr || source->Type == DeckType::DECK_TYPE_ACE) continue;
    const Card* below = source->GetPreviousFromCard(*card);
    const bool single = source->GetTopCard() == card;
    const bool fromWaste = source->Type == DeckType::DECK_TYPE_WASTE;
    std::optional<Platform::Vector3> from;
    for (Target& target : _targets) {
      Deck& destination = *target.pile;
      const bool toFoundation = destination.Type == DeckType::DECK_TYPE_ACE;
      const Card* top = target.top;
      bool useful = true;
      // A lone lowest card moving to an empty column only moves the gap.
      if (below == nullptr && top == nullptr && !toFoundation) {
        // An auto-complete search drops such a move altogether; any other search keeps it in Hints
        // alone. A waste card is exempt, since placing it brings it into play.
        if (isAutoComplete && !fromWaste) continue;
        useful = fromWaste;
      }
      // Onto a card of the same rank as the one it leaves: the same place again.
      if (below != nullptr && top != nullptr && below->Number == top->Number && below->CardStatus == 1) {
        if (isAutoComplete && !fromWaste) continue;
        useful = fromWaste;
      }
      if (!KlondikeDeck::Accepts(destination.Type, top, *card, single)) continue;
      if (!from) from = cardPositions.PositionOf(card->sceneObject());
      // Filled in by the first card this target accepts and reused for later ones, as it depends
      // on the target alone.
      if (!target.dropPoint)
        target.dropPoint = top != nullptr ? cardPositions.PositionOf(top->sceneObject()) - GetHintSpace(*top)
                                          : pilePositions.PositionOf(destination.sceneObject());
      HintElement hint;
      hint.HintCard = candidate;
      hint.DestinationDeck = target.ref;
      hint.FromPosition = *from;
      hint.ToPosition = *target.dropPoint;
      hint.Type = HintAnimationType::Move;
      // Copied here first, because the next line moves the hint away.
      if (useful) AutoCompleteHints.push_back(hint);
      Hints.push_back(std::move(hint));
    }
  }
  ActivateAutoCompleteHintButton(!AutoCompleteHints.empty());
}

}  // namespace Tessary::Controller
