#pragma once
// A Klondike pile: a foundation, a tableau column, the waste or the stock.
// It lays its cards out by kind (foundations and the stock stacked, the
// waste fanned by up to three, columns cascading by the open and closed
// gaps), takes drops by the Klondike rules and works out a column's
// draggable run after the deal.

#include "engine/controller/cards/deck.h"

namespace Tessary::Controller {

class KlondikeDeck : public Deck {
 public:
  void UpdateCardsPosition(bool firstTime) override;
  // Every kind of pile raises its cards to the front in pile order.
  bool LayoutBringsCardsToFront() const override { return true; }
  // Foundation: a single card, an ace on an empty one, else the next of its
  // suit. Column: a king on an empty one, else the other colour one lower.
  // The stock and the waste take nothing.
  bool AcceptCard(Card& card) override;
  // The drop rule itself, for a pile of kind `type` whose top card is
  // `top` (null when empty); `single` says that `card` is the top card of
  // its own pile. The move search asks it with what it has worked out once.
  static bool Accepts(Model::Enum::DeckType type, const Card* top, const Card& card, bool single);
  // Tableau only: the top card, and going down each face-up card one higher
  // than the card above it while every card above is draggable.
  void UpdateDraggableStatus() override;
  // Klondike piles do not tint their cards.
  void UpdateBackgroundColor() override {}

 private:
  // The pile's cards are the last children of their parent, in pile order:
  // raising each to the front in turn would change nothing.
  bool DrawnLastInOrder() const;
};

}  // namespace Tessary::Controller
