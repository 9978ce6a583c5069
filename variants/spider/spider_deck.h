#pragma once
// A Spider pile: a foundation, a tableau column or the stock. The stock
// fans its cards by deal group (ten cards each) and shows only the bottom
// card and the top card of every group; a foundation shows its top four
// cards. A column cascades by the open and closed gaps, and its movable
// run is its top card and, going down, every face-up card one rank higher
// of the top card's suit. Only columns take drops: an empty one any card,
// else a card one rank below the top card, whatever its suit.

#include <vector>

#include "engine/controller/cards/deck.h"

namespace Tessary::Controller {

class SpiderDeck : public Deck {
 public:
  void UpdateCardsPosition(bool firstTime) override;
  // Every kind of pile raises its cards to the front in pile order.
  bool LayoutBringsCardsToFront() const override { return true; }
  void UpdateCardsActiveStatus() override;
  bool AcceptCard(Card& card) override;
  // The drop rule for a pile of kind `type` whose top card is `top` (null
  // when empty); the hint search asks it with what it has looked up once.
  static bool Accepts(Model::Enum::DeckType type, const Card* top, const Card& card);
  void UpdateDraggableStatus() override;
  // Foundation and stock cards show the draggable tint; face-up column
  // cards outside the movable run show the other one while the table
  // highlights draggable cards.
  void UpdateBackgroundColor() override;
  // A column's top thirteen cards when they run from ace (the top card) up
  // to king as one movable run; empty otherwise and for other piles.
  std::vector<Card*> GetCompletedDeck() const;
};

}  // namespace Tessary::Controller
