#include "variants/tripeaks/tripeaks_hint_manager.h"

#include "engine/controller/cards/card.h"
#include "engine/controller/cards/card_logic.h"
#include "engine/controller/hints/auto_complete_manager.h"
#include "engine/controller/cards/deck.h"
#include "platform/ui/button.h"

namespace Tessary::Controller {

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
      if (from == nullptr || from->Type == DeckType::DECK_TYPE_WASTE) continue;
      for (const Ref<Deck>& pile : logic->AllDeckArray) {
        Deck* waste = pile.Get();
        if (waste == nullptr || waste->Type != DeckType::DECK_TYPE_WASTE || !waste->AcceptCard(*card)) continue;
        const Card* top = waste->GetTopCard();
        const Platform::Vector3 to =
            top != nullptr ? top->transform().position() - GetHintSpace(*top) : waste->transform().position();
        Hints.push_back({each, pile, card->transform().position(), to, Model::HintAnimationType::Move});
      }
    }
  }
  ActivateAutoCompleteHintButton(IsHasAutoCompleteHint());
}

}  // namespace Tessary::Controller
