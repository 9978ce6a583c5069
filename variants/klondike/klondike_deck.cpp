/*
 * Lays out a Klondike pile and judges what may be dropped on it. The layout runs one pass for
 * drawing order, faces and draggable flags, then for columns a second pass for the cascade, which
 * needs the faces the first pass settled. The drop rule is a static function of the pile kind, its
 * top card and the moving card, so the hint search can ask it without going through a pile's
 * AcceptCard.
 */
#include "variants/klondike/klondike_deck.h"

#include "engine/controller/cards/card.h"
#include "engine/controller/cards/card_logic.h"
#include "engine/controller/cards/world_placer.h"

namespace Tessary::Controller {

using Model::Enum::DeckType;
using Platform::Vector3;

void KlondikeDeck::UpdateCardsPosition(bool firstTime) {
  const int count = CardsCount();
  // DrawnLastInOrder reads the front card, so an empty pile has to leave before it is asked.
  if (count == 0) return;
  const CardLogic* logic = CardLogicComponent.Get();
  auto gap = [logic](DeckSpacesTypes type) { return logic != nullptr ? logic->GetSpaceFromDictionary(type) : 0.0f; };
  const Vector3 origin = transform().position();
  const float wasteGap = gap(DeckSpacesTypes::DECK_SPACE_HORIONTAL_WASTE);
  WorldPlacer placer;
  const bool inDrawingOrder = DrawnLastInOrder();

  for (int i = 0; i < count; ++i) {
    Card& card = *CardsArray[static_cast<std::size_t>(i)];
    const bool top = i == count - 1;
    if (!inDrawingOrder) card.sceneObject().SetAsLastSibling();
    switch (Type) {
      case DeckType::DECK_TYPE_ACE: placer.Place(card.sceneObject(), origin); break;
      case DeckType::DECK_TYPE_PACK:
        placer.Place(card.sceneObject(), origin);
        card.IsDraggable = false;
        card.CardStatus = 0;
        card.UpdateCardImg();
        // Skips the top-card rule below, which would otherwise turn the stock's top card face up
        // and make it draggable.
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
        placer.Place(card.sceneObject(), origin + Vector3(offset, 0.0f, 0.0f));
        break;
      }
      default: break;
    }
    if (top) {
      card.CardStatus = 1;
      // Cards under the top keep their flags on later layouts, so a column's face-up run stays
      // draggable after another card lands on it. Only the first layout resets them.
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
      placer.Place(card.sceneObject(), position);
      // The step depends on the card just placed, not the next one: two closed cards under an open
      // one put the top card two closed gaps below the origin.
      position.y -= card.CardStatus == 1 ? opened : closed;
    }
  }
  UpdateCardsActiveStatus();
}

bool KlondikeDeck::DrawnLastInOrder() const {
  const Platform::SceneObject* parent = CardsArray.front()->sceneObject().parent();
  const int count = CardsCount();
  if (parent == nullptr || parent->childCount() < count) return false;
  // With 52 children and a pile of 3, children 49, 50 and 51 must be the pile's cards in order.
  const int first = parent->childCount() - count;
  for (int i = 0; i < count; ++i)
    if (&parent->GetChild(first + i) != &CardsArray[static_cast<std::size_t>(i)]->sceneObject()) return false;
  return true;
}

bool KlondikeDeck::AcceptCard(Card& card) {
  const Deck* from = card.GetDeck();
  // A card that belongs to no pile counts as not single, so foundations refuse it.
  return Accepts(Type, GetTopCard(), card, from != nullptr && from->GetTopCard() == &card);
}

bool KlondikeDeck::Accepts(DeckType type, const Card* top, const Card& card, bool single) {
  switch (type) {
    case DeckType::DECK_TYPE_ACE:
      if (!single) return false;
      if (top == nullptr) return card.Number == 1;
      return card.CardType == top->CardType && card.Number == top->Number + 1;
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
    // Once broken, the run stays broken: with face-up 5, 6, 7 and 9 counted down from the top, the
    // 9 and everything beneath it stay put.
    runContinues = runContinues && card.CardStatus == 1 && card.Number == above.Number + 1;
    card.IsDraggable = runContinues;
  }
}

}  // namespace Tessary::Controller
