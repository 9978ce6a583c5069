/*
 * Rebuilds the table's move lists from scratch by trying each movable card against the columns.
 * Cards and piles are walked in stored order, which fixes the order of the hints. Moves that gain
 * little stay legal hints but are marked not useful, and are skipped altogether when
 * isAutoComplete is set. The auto-complete button is refreshed at the end, even when nothing was
 * searched.
 */
#include "variants/spider/spider_hint_manager.h"

#include "engine/controller/cards/card.h"
#include "engine/controller/cards/card_logic.h"
#include "engine/controller/cards/deck.h"
#include "engine/controller/hints/auto_complete_manager.h"
#include "engine/controller/hints/move_hint.h"
#include "variants/spider/spider_deck.h"

namespace Tessary::Controller {

using Model::Enum::DeckType;
using Platform::Ref;

void SpiderHintManager::ReadLayoutFields(const Platform::LayoutFields& fields) {
  if (CardLogic* logic = fields.ComponentAt<CardLogic>("cardLogic"))
    SetTable(*logic, fields.ComponentAt<AutoCompleteManager>("autoComplete"));
  TapToPlaceTranslateTime = fields.Float("tapToPlaceTranslateTime", TapToPlaceTranslateTime);
  HintTranslateTime = fields.Float("hintTranslateTime", HintTranslateTime);
}

void SpiderHintManager::GenerateHints(bool isAutoComplete) {
  CurrentHintIndex = 0;
  Hints.clear();
  AutoCompleteHints.clear();
  const CardLogic* logic = Logic();
  if (logic != nullptr && !IsAvailableForMoveCardArray.empty()) {
    HintPlacers placers;
    for (const Ref<Card>& candidate : IsAvailableForMoveCardArray) {
      Card* card = candidate.Get();
      const Deck* source = card != nullptr ? card->GetDeck() : nullptr;
      if (source == nullptr || source->Type == DeckType::DECK_TYPE_ACE) continue;
      const bool fromWaste = source->Type == DeckType::DECK_TYPE_WASTE;
      const Card* below = source->GetPreviousFromCard(*card);
      for (const Ref<Deck>& each : logic->AllDeckArray) {
        Deck& destination = *each;
        const DeckType type = destination.Type;
        if (type != DeckType::DECK_TYPE_BOTTOM && type != DeckType::DECK_TYPE_ACE) continue;
        const Card* top = destination.GetTopCard();
        bool useful = true;
        if (below == nullptr && top == nullptr && type != DeckType::DECK_TYPE_ACE) {
          // A column's lowest card onto an empty column only moves it along.
          if (isAutoComplete) continue;
          useful = fromWaste;
        } else if (below != nullptr && top != nullptr && below->CardStatus == 1 && below->Number == top->Number &&
                   !fromWaste) {
          // From one card to another of the same rank: the same place again.
          if (isAutoComplete) continue;
          // Only a face-up card beneath counts: a 6 on an open 7 gains nothing from another 7, but
          // leaving a closed card lets that one turn up.
          useful = false;
        } else if (type == DeckType::DECK_TYPE_BOTTOM && top == nullptr) {
          // A run lifted off other cards into an empty column is legal, yet it does not build on a
          // card.
          if (isAutoComplete) continue;
          useful = false;
        }
        // Foundations pass the type filter above but are refused here, so each hint ends on a
        // column.
        if (!SpiderDeck::Accepts(type, top, *card)) continue;
        AddMoveHint(*this, candidate, each, top, useful, placers);
      }
    }
  }
  ActivateAutoCompleteHintButton(IsHasAutoCompleteHint());
}

}  // namespace Tessary::Controller
