/*
 * Places, shows, frees and tints the cards of a Pyramid pile, branching on the pile's Type. A
 * layout pass sets positions first, then works out which cards are free, tints them by that
 * result, and last hides what need not show. Whether a layout card is free is read from the trash
 * pile through the rules, so a removed card has to be in the trash before the layout is refreshed.
 * The pair and overlap tests only answer questions and move nothing.
 */
#include "variants/pyramid/pyramid_deck.h"

#include <set>

#include "engine/controller/cards/card.h"
#include "engine/controller/cards/table_card_faces.h"
#include "engine/model/public.h"
#include "platform/core/scene_object.h"
#include "variants/pyramid/pyramid_card.h"
#include "variants/pyramid/pyramid_card_logic.h"

namespace Tessary::Controller {

using Model::Config::Public;
using Model::Enum::DeckType;
using Platform::Ref;

// 5 and 8 pair, and so do 1 and 12; a 13 would need a partner of rank 0, so kings find none here
// and leave by their own path.
bool IsPyramidPair(int firstRank, int secondRank) { return firstRank + secondRank == Public::PYRAMID_ACCEPT_NUMBERS_SUM; }

PyramidCardLogic* PyramidDeck::Logic() const { return dynamic_cast<PyramidCardLogic*>(CardLogicComponent.Get()); }

bool PyramidDeck::TakesPairs() const {
  return Type == DeckType::DECK_TYPE_PACK || Type == DeckType::DECK_TYPE_WASTE || Type == DeckType::DECK_TYPE_PYRAMID;
}

void PyramidDeck::UpdateCardsPosition(bool) {
  if (!HasCards()) return;
  const bool layout = Type == DeckType::DECK_TYPE_PYRAMID;
  const bool stacked = Type == DeckType::DECK_TYPE_PACK || Type == DeckType::DECK_TYPE_WASTE ||
                       Type == DeckType::DECK_TYPE_PYRAMID_TRASH;
  Platform::Vector2 origin;
  float scale = 1.0f;
  if (layout) {
    const PyramidCardLogic* rules = Logic();
    const bool landscape = rules != nullptr && rules->IsLandscape();
    scale = rules != nullptr ? rules->LayoutPositionScale() : 1.0f;
    origin = landscape ? transform().localPosition().xy() : transform().anchoredPosition();
  }
  // With slot (100, -40), origin (10, 20) and scale 0.5 the card lands at (55, -10); at scale 1 it
  // lands at (110, -20).
  const bool scaleOrigin = scale != 1.0f;
  const Platform::Vector3 pile = transform().position();
  const ICardShirtManager& faces = CardShirt::Get();
  for (const Ref<Card>& each : CardsArray) {
    Card& card = *each;
    // Raising each card in turn, bottom to top, leaves the drawing order equal to the order in
    // CardsArray.
    card.sceneObject().SetAsLastSibling();
    if (!layout && !stacked) continue;
    if (layout) {
      if (const PyramidCard* slotted = AsPyramidCard(&card)) {
        const Platform::Vector2 slot(slotted->Info->AnchoredPos.X, slotted->Info->AnchoredPos.Y);
        // Landscape scales the pile's own offset too; portrait adds it as it is.
        card.transform().SetAnchoredPosition(scaleOrigin ? (slot + origin) * scale : slot + origin);
      }
    } else {
      card.SetPosition(pile);
    }
    card.CardStatus = 1;
    card.UpdateCardImg(faces);
  }
  UpdateDraggableStatus();
  UpdateCardsActiveStatus();
}

void PyramidDeck::UpdateCardsActiveStatus() {
  const bool topTwo = Type == DeckType::DECK_TYPE_PACK || Type == DeckType::DECK_TYPE_WASTE;
  const int count = CardsCount();
  // With five cards only indexes 3 and 4 show; with one card the bound is -1, so it still shows.
  // The second card is there to be seen when the top one is dragged off.
  for (int k = 0; k < count; ++k)
    CardsArray[static_cast<std::size_t>(k)]->sceneObject().SetActive(!topTwo || k >= count - 2);
}

void PyramidDeck::SetPositionFromCard(Card& card, float x, float y) {
  if (IndexOf(card) >= 0) card.SetPosition({x, y, 0.0f});
}

void PyramidDeck::SetCardsToTop(Card& card) {
  if (IndexOf(card) >= 0) card.sceneObject().SetAsLastSibling();
}

// An empty pile refuses. Only the ranks are compared here, so whether either card is free is for
// the caller to know.
bool PyramidDeck::AcceptCard(Card& card) {
  const Card* top = GetTopCard();
  return TakesPairs() && top != nullptr && IsPyramidPair(top->Number, card.Number);
}

bool PyramidDeck::AcceptCard(Card& first, Card& second) const {
  return TakesPairs() && first.IsDraggable && second.IsDraggable && IsPyramidPair(first.Number, second.Number);
}

bool PyramidDeck::OverlapWithCard(Card& first, Card& second) const {
  return CardOutlinesMeet(first.transform().position(), second.transform().position());
}

void PyramidDeck::RestoreInitialState() {
  for (const Ref<Card>& each : CardsArray) {
    if (PyramidCard* card = AsPyramidCard(each.Get())) {
      // A new record replaces the old one instead of being cleared in place, so another holder of
      // the shared record sees no change.
      card->Info = std::make_shared<CardPositionInfo>();
      card->UpdateCardImg();
    }
  }
  CardsArray.clear();
}

void PyramidDeck::UpdateDraggableStatus() {
  if (Type == DeckType::DECK_TYPE_PYRAMID) {
    const PyramidCardLogic* logic = Logic();
    std::set<std::int32_t> inTrash;
    if (const Deck* trash = logic != nullptr ? logic->PyramidTrashDeck.Get() : nullptr)
      for (const Ref<Card>& each : trash->CardsArray)
        if (const PyramidCard* card = AsPyramidCard(each.Get())) inTrash.insert(card->Info->Id);
    const ICardShirtManager& faces = CardShirt::Get();
    for (const Ref<Card>& each : CardsArray) {
      PyramidCard* card = AsPyramidCard(each.Get());
      if (card == nullptr) continue;
      // A card with no covering slots is free at once. One covered by slots 5 and 6 stays blocked
      // while only 5 is in the trash. Without rules or a trash pile the set is empty, so every
      // covered card stays blocked.
      const bool blocked = card->OverlapsByAny() && !PyramidCardExtensions::OverlapsAlreadyInTrash(*card, inTrash);
      card->IsDraggable = !blocked;
      card->UpdateCardImg(faces);
    }
  } else {
    const bool topFree = Type == DeckType::DECK_TYPE_PACK || Type == DeckType::DECK_TYPE_WASTE;
    const Card* top = GetTopCard();
    for (const Ref<Card>& each : CardsArray) each->IsDraggable = topFree && each.Get() == top;
  }
  // The tints come last because the layout's tint reads the IsDraggable values set above.
  UpdateBackgroundColor();
}

void PyramidDeck::UpdateBackgroundColor() {
  const CardLogic* logic = CardLogicComponent.Get();
  if (logic == nullptr) return;
  if (Type == DeckType::DECK_TYPE_PACK || Type == DeckType::DECK_TYPE_ACE) {
    for (const Ref<Card>& each : CardsArray) each->SetBackgroundColor(logic->DraggableColor);
  } else if (Type == DeckType::DECK_TYPE_PYRAMID) {
    for (const Ref<Card>& each : CardsArray)
      each->SetBackgroundColor(logic->HighlightDraggable && !each->IsDraggable ? logic->NondraggableColor
                                                                               : logic->DraggableColor);
  }
}

}  // namespace Tessary::Controller
