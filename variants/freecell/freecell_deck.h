#pragma once
// A FreeCell pile: a foundation, a tableau column or a free cell. Free
// cells and foundations stack their cards on the pile's place; columns
// cascade by the open gap. A column's movable run is its top card and,
// going down, every card one rank higher and of the other colour.

#include "engine/controller/cards/deck.h"

namespace Tessary::Controller {

class FreecellDeck : public Deck {
 public:
  void UpdateCardsPosition(bool firstTime) override;
  // Every kind of pile raises its cards to the front in pile order.
  bool LayoutBringsCardsToFront() const override { return true; }
  // Column: any card when empty, else the other colour one rank lower.
  // Foundation: a single card, an ace on an empty one, else the next of its
  // suit. Free cell: any card while empty.
  bool AcceptCard(Card& card) override;
  // The drop rule itself, for a pile of kind `type` whose top card is
  // `top` (null when empty); `single` says that `card` is the top card of
  // its own pile. The hint search asks it with what it has worked out once.
  static bool Accepts(Model::Enum::DeckType type, const Card* top, const Card& card, bool single);
  void UpdateDraggableStatus() override;
  // Free-cell and foundation cards always show the draggable tint; column
  // cards outside the movable run show the other one while the table
  // highlights draggable cards.
  void UpdateBackgroundColor() override;
};

// Whether `upper` may lie on `lower` in a column's run: one rank lower and
// of the other colour.
bool ExtendsRun(const Card& lower, const Card& upper);

}  // namespace Tessary::Controller
