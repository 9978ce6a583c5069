/*
 * Searches the table for legal moves and fills two lists with them, the full one and the one that
 * holds only progress. GenerateHints pairs the draggable cards with the piles, drops pairs by run
 * length and pile type, lets FreecellDeck::Accepts decide the rest, and records where the card's
 * glide starts and ends. Both lists are rebuilt on every call, so a pointer into them must not be
 * kept across a search.
 */
#include "variants/freecell/freecell_hint_manager.h"

#include "engine/controller/cards/card.h"
#include "engine/controller/cards/card_logic.h"
#include "engine/controller/cards/deck.h"
#include "engine/controller/cards/world_placer.h"
#include "engine/controller/hints/auto_complete_manager.h"
#include "variants/freecell/freecell_card_logic.h"
#include "variants/freecell/freecell_deck.h"

namespace Tessary::Controller {

using Model::HintAnimationType;
using Model::HintElement;
using Model::Enum::DeckType;
using Platform::Ref;

FreecellCardLogic* FreecellHintManager::FreecellLogic() const { return dynamic_cast<FreecellCardLogic*>(Logic()); }

void FreecellHintManager::ReadLayoutFields(const Platform::LayoutFields& fields) {
  // Without a "cardLogic" component SetTable is not called, and "autoComplete" is not looked up
  // either.
  if (CardLogic* logic = fields.ComponentAt<CardLogic>("cardLogic"))
    SetTable(*logic, fields.ComponentAt<AutoCompleteManager>("autoComplete"));
  TapToPlaceTranslateTime = fields.Float("tapToPlaceTranslateTime", TapToPlaceTranslateTime);
  HintTranslateTime = fields.Float("hintTranslateTime", HintTranslateTime);
}

void FreecellHintManager::GenerateHints(bool isAutoComplete) {
  CurrentHintIndex = 0;
  // Cleared before the rules are checked, so a table without them ends with empty lists, not stale
  // moves.
  Hints.clear();
  AutoCompleteHints.clear();
  const FreecellCardLogic* logic = FreecellLogic();
  if (logic != nullptr && !IsAvailableForMoveCardArray.empty()) {
    // The free space is the same for every candidate; only an empty target
    // column counts one empty column less.
    const int superMoves = logic->GetSuperMovesAmount();
    WorldPlacer cardPositions;
    WorldPlacer pilePositions;
    for (const Ref<Card>& candidate : IsAvailableForMoveCardArray) {
      Card* card = candidate.Get();
      const Deck* source = card != nullptr ? card->GetDeck() : nullptr;
      if (source == nullptr || source->Type == DeckType::DECK_TYPE_ACE) continue;
      const int run = source->CardsAmountFromCard(*card);
      const bool single = source->GetTopCard() == card;
      const Card* below = source->GetPreviousFromCard(*card);
      for (const Ref<Deck>& each : logic->AllDeckArray) {
        Deck& destination = *each;
        const DeckType type = destination.Type;
        const Card* top = destination.GetTopCard();
        // With superMoves at 4, a run of 3 may go onto a filled column, but an empty one allows
        // only 4 / 2 = 2 and is skipped.
        if (type == DeckType::DECK_TYPE_BOTTOM) {
          // An empty target column is no stop on the way (GetSuperMovesAmount(Deck)).
          if (run > (top == nullptr ? superMoves / 2 : superMoves)) continue;
        } else if (type == DeckType::DECK_TYPE_FREECELL) {
          // A cell holds one card, so only the top card of a pile qualifies.
          if (!single) continue;
        } else if (type != DeckType::DECK_TYPE_ACE) {
          continue;
        }
        const bool toFoundation = type == DeckType::DECK_TYPE_ACE;
        // Turned off for legal moves without progress: an ordinary pass still lists them in Hints,
        // while an auto-complete pass drops them altogether.
        bool useful = true;
        // Into an empty column or cell only parks the card.
        if (top == nullptr && !toFoundation) {
          if (isAutoComplete) continue;
          useful = false;
        }
        // Between two equal-rank cards of one colour: the same place again.
        if (below != nullptr && top != nullptr && below->CardStatus == 1 && below->Number == top->Number &&
            below->CardColor == top->CardColor) {
          if (isAutoComplete) continue;
          useful = false;
        }
        if (!FreecellDeck::Accepts(type, top, *card, single)) continue;
        HintElement hint;
        hint.HintCard = candidate;
        hint.DestinationDeck = each;
        hint.FromPosition = cardPositions.PositionOf(card->sceneObject());
        hint.ToPosition = top != nullptr ? cardPositions.PositionOf(top->sceneObject()) - GetHintSpace(*top)
                                         : pilePositions.PositionOf(destination.sceneObject());
        hint.Type = HintAnimationType::Move;
        // Copied here first, because the next line moves the hint away.
        if (useful) AutoCompleteHints.push_back(hint);
        Hints.push_back(std::move(hint));
      }
    }
  }
  // Stands outside the search, so the button is also updated when no card can move.
  ActivateAutoCompleteHintButton(IsHasAutoCompleteHint());
}

}  // namespace Tessary::Controller
