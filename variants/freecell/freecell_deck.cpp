/*
 * Holds the rules and the look of a single FreeCell pile, with every method branching on the
 * pile's type. Accepts decides drops, and AcceptCard feeds it the pile's top card.
 * UpdateDraggableStatus marks which cards may be picked up, and UpdateBackgroundColor turns those
 * flags into tints, so the flags must be set first. Laying out a column refreshes both.
 */
#include "variants/freecell/freecell_deck.h"

#include "engine/controller/cards/card.h"
#include "engine/controller/cards/card_logic.h"
#include "engine/controller/cards/world_placer.h"

namespace Tessary::Controller {

using Model::Enum::DeckType;
using Platform::Vector3;

bool ExtendsRun(const Card& lower, const Card& upper) {
  return upper.CardStatus == 1 && lower.CardStatus == 1 && upper.Number + 1 == lower.Number &&
         upper.CardColor != lower.CardColor;
}

void FreecellDeck::UpdateCardsPosition(bool) {
  const int count = CardsCount();
  if (count == 0) return;
  const Vector3 origin = transform().position();
  WorldPlacer placer;
  for (const Platform::Ref<Card>& each : CardsArray) {
    Card& card = *each;
    // Going from the bottom card up leaves the top card as the last sibling, drawn in front.
    card.sceneObject().SetAsLastSibling();
    if (Type != DeckType::DECK_TYPE_BOTTOM) placer.Place(card.sceneObject(), origin);
    card.UpdateCardImg();
  }
  if (Type == DeckType::DECK_TYPE_BOTTOM) {
    UpdateDraggableStatus();
    const CardLogic* logic = CardLogicComponent.Get();
    const float opened =
        logic != nullptr ? logic->GetSpaceFromDictionary(DeckSpacesTypes::DECK_SPACE_VERTICAL_BOTTOM_OPENED) : 0.0f;
    const float closed =
        logic != nullptr ? logic->GetSpaceFromDictionary(DeckSpacesTypes::DECK_SPACE_VERTICAL_BOTTOM_CLOSED) : 0.0f;
    Vector3 position = origin;
    for (const Platform::Ref<Card>& each : CardsArray) {
      placer.Place(each->sceneObject(), position);
      // A card's own status sets the gap to the next one, so face-up cards lie at y, y - opened, y
      // - 2 x opened. Without a rules object both gaps are 0 and the cards coincide.
      position.y -= each->CardStatus == 1 ? opened : closed;
    }
  }
  UpdateCardsActiveStatus();
}

bool FreecellDeck::AcceptCard(Card& card) {
  const Deck* from = card.GetDeck();
  // A card counts as single only when nothing lies on it in its own pile.
  return Accepts(Type, GetTopCard(), card, from != nullptr && from->GetTopCard() == &card);
}

bool FreecellDeck::Accepts(DeckType type, const Card* top, const Card& card, bool single) {
  switch (type) {
    case DeckType::DECK_TYPE_BOTTOM:
      return top == nullptr || (top->CardColor != card.CardColor && top->Number == card.Number + 1);
    case DeckType::DECK_TYPE_ACE:
      // A run descends in alternating colours while a foundation climbs in one suit, so a run can
      // never go there as a whole.
      if (!single) return false;
      if (top == nullptr) return card.Number == 1;
      return top->CardType == card.CardType && top->Number + 1 == card.Number;
    case DeckType::DECK_TYPE_FREECELL:
      return top == nullptr;
    default:
      return false;
  }
}

void FreecellDeck::UpdateDraggableStatus() {
  switch (Type) {
    case DeckType::DECK_TYPE_BOTTOM: {
      if (!HasCards()) return;
      // Walks down from the top card, which is always draggable. With black 9, red 7, black 6 from
      // the bottom up, the 6 and 7 are draggable and the 9 is not. Once the run breaks, every card
      // below stays fixed, even if it fits its neighbour.
      bool runContinues = true;
      for (int i = CardsCount() - 1; i >= 0; --i) {
        Card& card = *CardsArray[static_cast<std::size_t>(i)];
        if (i < CardsCount() - 1)
          runContinues = runContinues && ExtendsRun(card, *CardsArray[static_cast<std::size_t>(i + 1)]);
        card.IsDraggable = runContinues;
      }
      UpdateBackgroundColor();
      return;
    }
    case DeckType::DECK_TYPE_FREECELL:
      for (const Platform::Ref<Card>& card : CardsArray) card->IsDraggable = true;
      return;
    case DeckType::DECK_TYPE_ACE:
      for (const Platform::Ref<Card>& card : CardsArray) card->IsDraggable = false;
      return;
    default:
      return;
  }
}

void FreecellDeck::UpdateBackgroundColor() {
  const CardLogic* logic = CardLogicComponent.Get();
  if (logic == nullptr) return;
  // With highlighting off, or on another kind of pile, all cards get the draggable colour, which
  // also clears an earlier tint.
  const bool tintRest = Type == DeckType::DECK_TYPE_BOTTOM && logic->HighlightDraggable;
  for (const Platform::Ref<Card>& card : CardsArray)
    card->SetBackgroundColor(tintRest && !card->IsDraggable ? logic->NondraggableColor : logic->DraggableColor);
}

}  // namespace Tessary::Controller
