#include "variants/klondike/klondike_hint_manager.h"

#include "engine/controller/auto_complete_manager.h"
#include "engine/controller/card.h"
#include "engine/controller/card_logic.h"
#include "engine/controller/deck.h"

namespace Tessary::Controller {

using Model::HintAnimationType;
using Model::HintElement;
using Model::Enum::DeckType;
using Platform::Ref;

void KlondikeHintManager::ReadLayoutFields(const Platform::LayoutFields& fields) {
  if (CardLogic* logic = fields.ComponentAt<CardLogic>("cardLogic"))
    SetTable(*logic, fields.ComponentAt<AutoCompleteManager>("autoComplete"));
  TapToPlaceTranslateTime = fields.Float("tapToPlaceTranslateTime", TapToPlaceTranslateTime);
  HintTranslateTime = fields.Float("hintTranslateTime", HintTranslateTime);
}

void KlondikeHintManager::GenerateHints(bool isAutoComplete) {
  CurrentHintIndex = 0;
  Hints.clear();
  AutoCompleteHints.clear();
  const CardLogic* logic = Logic();
  if (logic != nullptr) {
    for (const Ref<Card>& candidate : IsAvailableForMoveCardArray) {
      Card* card = candidate.Get();
      const Deck* source = card != nullptr ? card->GetDeck() : nullptr;
      // Cards on foundations are never hinted.
      if (source == nullptr || source->Type == DeckType::DECK_TYPE_ACE) continue;
      const Card* below = source->GetPreviousFromCard(*card);
      const bool fromWaste = source->Type == DeckType::DECK_TYPE_WASTE;
      for (const Ref<Deck>& each : logic->AllDeckArray) {
        Deck& destination = *each;
        const bool toFoundation = destination.Type == DeckType::DECK_TYPE_ACE;
        if (!toFoundation && destination.Type != DeckType::DECK_TYPE_BOTTOM) continue;
        const Card* top = destination.GetTopCard();
        bool useful = true;
        // A lone lowest card moving to an empty column only moves the gap.
        if (below == nullptr && top == nullptr && !toFoundation) {
          if (isAutoComplete && !fromWaste) continue;
          useful = fromWaste;
        }
        // Onto a card of the same rank as the one it leaves: the same place again.
        if (below != nullptr && top != nullptr && below->Number == top->Number && below->CardStatus == 1) {
          if (isAutoComplete && !fromWaste) continue;
          useful = fromWaste;
        }
        if (!destination.AcceptCard(*card)) continue;
        HintElement hint;
        hint.HintCard = candidate;
        hint.DestinationDeck = each;
        hint.FromPosition = card->transform().position();
        hint.ToPosition = top != nullptr ? top->transform().position() - GetHintSpace(*top)
                                         : destination.transform().position();
        hint.Type = HintAnimationType::Move;
        if (useful) AutoCompleteHints.push_back(hint);
        Hints.push_back(std::move(hint));
      }
    }
  }
  ActivateAutoCompleteHintButton(!AutoCompleteHints.empty());
}

}  // namespace Tessary::Controller
