#pragma once
// A pile: an ordered stack of cards with a kind. Index 0 is the bottom card,
// the last element the top. The pile owns the order only; cards are shared
// scene objects that piles never create or destroy. Variants derive their
// pile and fill in the layout, the drop rule, draggability and tinting.

#include <cstdint>
#include <vector>

#include "engine/model/deck_type.h"
#include "platform/core/component.h"
#include "platform/core/event_system.h"
#include "platform/core/object.h"

namespace Tessary::Controller {

class Card;
class CardLogic;

class Deck : public Platform::Behaviour, public Platform::IPointerClickHandler {
 public:
  Platform::Ref<CardLogic> CardLogicComponent;
  // The pile's index in the table's list of all piles: its identity in undo
  // states and saved games.
  std::int32_t DeckNum = 0;
  Model::Enum::DeckType Type = Model::Enum::DeckType::DECK_TYPE_EMPTY;
  std::vector<Platform::Ref<Card>> CardsArray;

  bool HasCards() const { return !CardsArray.empty(); }
  int CardsCount() const { return static_cast<int>(CardsArray.size()); }

  // A tap on the pile itself: the stock draws (or recycles the waste).
  void OnPointerClick(Platform::PointerEventData& event) override;
  // Lays the cards out (positions, faces, draggability). firstTime is true
  // right after a fresh deal, when face-down cards are set up.
  virtual void UpdateCardsPosition(bool firstTime) = 0;
  // True when UpdateCardsPosition always leaves the pile's cards as the
  // last children of their parent in pile order (bottom card first), and
  // moves no other object in the drawing order. An undo then leaves the
  // cards' order to the layout instead of first putting each back at its
  // recorded index: the layout ends with the same order either way, since
  // moving the pile's cards never changes the order of the others.
  virtual bool LayoutBringsCardsToFront() const { return false; }
  // Shows the top 4 cards of a foundation or the waste, the top 2 of the
  // stock, every card of other piles; the rest are hidden.
  virtual void UpdateCardsActiveStatus();
  // Places the dragged run: `card` at (x, y), each card above it one open
  // tableau gap lower.
  virtual void SetPositionFromCard(Card& card, float x, float y);
  // Raises `card` and every card above it to the front of the drawing order.
  virtual void SetCardsToTop(Card& card);
  // Whether this pile takes `card` (with the run above it) as a drop.
  virtual bool AcceptCard(Card& card) = 0;
  // The drop hit test: the card's outline and the pile's top card (or the
  // pile itself), each shrunk by 10 % of the width on both sides and 5 % of
  // the height at top and bottom, touch or intersect.
  virtual bool OverlapWithCard(Card& card);
  // Turns every card face down and empties the list; the cards keep their
  // pile reference until they are pushed elsewhere.
  virtual void RestoreInitialState();
  virtual void UpdateDraggableStatus() = 0;
  virtual void UpdateBackgroundColor() = 0;

  // Sets the card's pile, draggability and face and puts it on top; no
  // layout, no image refresh.
  void PushCard(Card& card, bool isDraggable, int cardStatus);
  // PushCard for each, in order: the first ends lowest.
  void PushCardArray(const std::vector<Platform::Ref<Card>>& cards, bool isDraggable, int cardStatus);
  // The top card with its pile reference cleared; null when empty.
  Card* Pop();
  // Takes `card` and everything above it off, bottom first; empty when the
  // card is not in the pile.
  std::vector<Platform::Ref<Card>> PopFromCard(const Card& card);
  // Takes the card off wherever it lies, clearing its pile reference.
  void RemoveCard(Card& card);
  void RemoveFromArray(const std::vector<Platform::Ref<Card>>& cards);
  // Clears every card's pile reference, then empties the list.
  void Clear();
  // Cards from `card` to the top inclusive; 0 when absent.
  int CardsAmountFromCard(const Card& card) const;
  Card* GetTopCard() const;
  // The card directly below `card`; null when it is lowest or absent.
  Card* GetPreviousFromCard(const Card& card) const;
  // The index of `card` from the bottom, or -1.
  int IndexOf(const Card& card) const;
};

}  // namespace Tessary::Controller
