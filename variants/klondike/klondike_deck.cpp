#include "variants/klondike/klondike_deck.h"

#include "engine/controller/card.h"
#include "engine/controller/card_logic.h"

namespace Tessary::Controller {

using Model::Enum::DeckType;
using Platform::Vector3;

void KlondikeDeck::UpdateCardsPosition(bool firstTime) {
  const int count = CardsCount();
  if (count == 0) return;
  const CardLogic* logic = CardLogicComponent.Get();
  auto gap = [logic](DeckSpacesTypes type) { return logic != nullptr ? logic->GetSpaceFromDictionary(type) : 0.0f; };
  const Vector3 origin = transform().position();
  const float wasteGap = gap(DeckSpacesTypes::DECK_SPACE_HORIONTAL_WASTE);

  for (int i = 0; i < count; ++i) {
    Card& card = *CardsArray[static_cast<std::size_t>(i)];
    const bool top = i == count - 1;
    card.sceneObject().SetAsLastSibling();
    switch (Type) {
      case DeckType::DECK_TYPE_ACE: card.SetPosition(origin); break;
      case DeckType::DECK_TYPE_PACK:
        card.SetPosition(origin);
        card.IsDraggable = false;
        card.CardStatus = 0;
        card.UpdateCardImg();
        continue;
      case DeckType::DECK_TYPE_WASTE: {
        card.IsDraggable = false;
        // The top three fan out to the right: with two cards the top one
        // sits one gap over, with three or more it sits two over and the
        // one below it one over.
        float offset = 0.0f;
        if (count == 2 && top) offset = wasteGap;
        if (count >= 3 && top) offset = 2.0f * wasteGap;
        if (count >= 3 && i == count - 2) offset = wasteGap;
        card.SetPosition(origin + Vector3(offset, 0.0f, 0.0f));
        break;
      }
      default: break;
    }
    if (top) {
      card.CardStatus = 1;
      card.IsDraggable = true;
    } else if (firstTime) {
      card.CardStatus = 0;
      card.IsDraggable = false;
    }
    card.UpdateCardImg();
  }

  if (Type == DeckType::DECK_TYPE_BOTTOM) {
    const float opened = gap(DeckSpacesTypes::DECK_SPACE_VERTICAL_BOTTOM_OPENED);
    const float closed = gap(DeckSpacesTypes::DECK_SPACE_VERTICAL_BOTTOM_CLOSED);
    Vector3 position = origin;
    for (int i = 0; i < count; ++i) {
      Card& card = *CardsArray[static_cast<std::size_t>(i)];
      card.SetPosition(position);
      position.y -= card.CardStatus == 1 ? opened : closed;
    }
  }
  UpdateCardsActiveStatus();
}

bool KlondikeDeck::AcceptCard(Card& card) {
  const Card* top = GetTopCard();
  switch (Type) {
    case DeckType::DECK_TYPE_ACE: {
      const Deck* from = card.GetDeck();
      if (from == nullptr || from->GetTopCard() != &card) return false;
      if (top == nullptr) return card.Number == 1;
      return card.CardType == top->CardType && card.Number == top->Number + 1;
    }
    case DeckType::DECK_TYPE_BOTTOM:
      if (top == nullptr) return card.Number == 13;
      return card.CardColor != top->CardColor && card.Number == top->Number - 1;
    default: return false;
  }
}

void KlondikeDeck::UpdateDraggableStatus() {
  if (Type != DeckType::DECK_TYPE_BOTTOM || !HasCards()) return;
  bool runContinues = true;
  for (int i = CardsCount() - 1; i >= 0; --i) {
    Card& card = *CardsArray[static_cast<std::size_t>(i)];
    if (i == CardsCount() - 1) {
      card.IsDraggable = true;
      continue;
    }
    const Card& above = *CardsArray[static_cast<std::size_t>(i + 1)];
    runContinues = runContinues && card.CardStatus == 1 && card.Number == above.Number + 1;
    card.IsDraggable = runContinues;
  }
}

}  // namespace Tessary::Controller
