/*
 * Lists the plays that movable cards can make onto the waste, and picks which listed play a tapped
 * card makes. GenerateHints rebuilds the list from the base class's array of movable cards, so
 * that array must be up to date first. TappedHintIndex searches the list it is given and changes
 * the tap memory as it answers, so it is not a plain query.
 */
#include "variants/tripeaks/tripeaks_hint_manager.h"

#include <algorithm>

#include "engine/controller/cards/card.h"
#include "engine/controller/cards/card_logic.h"
#include "engine/controller/hints/auto_complete_manager.h"
#include "engine/controller/cards/deck.h"
#include "platform/ui/button.h"

namespace Tessary::Controller {

using Model::HintElement;
using Model::Enum::DeckType;
using Platform::Ref;

void TripeaksHintManager::ReadLayoutFields(const Platform::LayoutFields& fields) {
  if (CardLogic* logic = fields.ComponentAt<CardLogic>("cardLogic"))
    SetTable(*logic, fields.ComponentAt<AutoCompleteManager>("autoComplete"));
  TapToPlaceTranslateTime = fields.Float("tapToPlaceTime", TapToPlaceTranslateTime);
  HintTranslateTime = fields.Float("hintTime", HintTranslateTime);
  if (Platform::Button* button = fields.ComponentAt<Platform::Button>("hintButton")) {
    button->onClick().AddListener([self = Ref<TripeaksHintManager>(this)] {
      if (TripeaksHintManager* hints = self.Get()) hints->HintButtonAction();
    });
  }
}

void TripeaksHintManager::GenerateHints(bool) {
  CurrentHintIndex = 0;
  Hints.clear();
  AutoCompleteHints.clear();
  if (const CardLogic* logic = Logic()) {
    for (const Ref<Card>& each : IsAvailableForMoveCardArray) {
      Card* card = each.Get();
      const Deck* from = card != nullptr ? card->GetDeck() : nullptr;
      // A card already on the waste is skipped even when it is in the array, so no hint leads from
      // the waste.
      if (from == nullptr || from->Type == DeckType::DECK_TYPE_WASTE) continue;
      for (const Ref<Deck>& pile : logic->AllDeckArray) {
        Deck* waste = pile.Get();
        if (waste == nullptr || waste->Type != DeckType::DECK_TYPE_WASTE || !waste->AcceptCard(*card)) continue;
        const Card* top = waste->GetTopCard();
        // The target is the top card's position less the hint space, or the pile's own position
        // when the waste is empty.
        const Platform::Vector3 to =
            top != nullptr ? top->transform().position() - GetHintSpace(*top) : waste->transform().position();
        Hints.push_back({each, pile, card->transform().position(), to, Model::HintAnimationType::Move});
      }
    }
  }
  ActivateAutoCompleteHintButton(IsHasAutoCompleteHint());
}

int TripeaksHintManager::TappedHintIndex(const std::vector<HintElement>& list, const Card& card) {
  // A tap on another card drops the memory, even if that card turns out to have no move. leftPiles
  // is bound to the member, so it sees the emptied list.
  if (_lastHintCard.first && _lastHintCard.first.id() != card.id()) _lastHintCard = {};
  const std::vector<Ref<Deck>>& leftPiles = _lastHintCard.second;
  auto ofCard = [&](const HintElement& hint) { return hint.HintCard.id() == card.id(); };
  auto notBack = [&](const HintElement& hint) {
    return ofCard(hint) && std::none_of(leftPiles.begin(), leftPiles.end(),
                                        [&](const Ref<Deck>& left) { return left == hint.DestinationDeck; });
  };
  // Example: a card tapped from pile A to B is remembered with {A}. Tapped again on B, it passes
  // over a hint to A, takes one to C, and B joins the list; if A is the only way, that hint is
  // returned and the memory is emptied.
  auto found = std::find_if(list.begin(), list.end(), notBack);
  const bool startOver = found == list.end();
  if (startOver) found = std::find_if(list.begin(), list.end(), ofCard);
  if (found == list.end()) return -1;

  const Ref<Deck> from(card.GetDeck());
  if (startOver) {
    _lastHintCard = {};
  } else if (!_lastHintCard.first) {
    _lastHintCard = {found->HintCard, {from}};
  } else if (std::find(leftPiles.begin(), leftPiles.end(), from) == leftPiles.end()) {
    _lastHintCard.second.push_back(from);
  }
  return static_cast<int>(found - list.begin());
}

}  // namespace Tessary::Controller
