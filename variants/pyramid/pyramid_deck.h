#pragma once
// One pile class for the four Pyramid piles; what it does depends on its
// Type: the layout (cards at their slots, free once every covering slot has
// gone to the trash), the trash (removed cards, never picked up again), the
// waste and the stock (one face-up stack each, only the top card free).

#include <vector>

#include "engine/controller/cards/deck.h"

namespace Tessary::Controller {

class PyramidCardLogic;

class PyramidDeck final : public Deck {
 public:
  // Every card of the four piles face up at its place (the layout's at its
  // slot), raised to the front bottom card first.
  void UpdateCardsPosition(bool firstTime) override;
  bool LayoutBringsCardsToFront() const override { return true; }
  // The stock and the waste show their top two cards; other piles show all.
  void UpdateCardsActiveStatus() override;
  // Only the card itself moves: Pyramid cards travel alone.
  void SetPositionFromCard(Card& card, float x, float y) override;
  void SetCardsToTop(Card& card) override;
  // The stock, the waste or the layout, with a top card whose rank and the
  // card's add up to 13.
  bool AcceptCard(Card& card) override;
  // Every card also leaves its slot (a fresh empty slot record each); faces stay.
  void RestoreInitialState() override;
  // Layout cards are free once every slot covering them is in the trash
  // (blocked ones stay face up); the top card of the stock and of the waste
  // is free; trash cards never are. Then the tints.
  void UpdateDraggableStatus() override;
  // Stock cards in the draggable tint; layout cards by whether they are free
  // while highlighting is on; the waste and the trash keep theirs.
  void UpdateBackgroundColor() override;

  // The drop test between two cards: their outlines, each shrunk by 10 % of
  // the width on both sides and 5 % of the height at top and bottom, touch
  // or intersect.
  bool OverlapWithCard(Card& first, Card& second) const;
  using Deck::OverlapWithCard;
  // A stock, waste or layout pile takes the pair: both free, ranks adding up to 13.
  bool AcceptCard(Card& first, Card& second) const;

 private:
  PyramidCardLogic* Logic() const;
  bool TakesPairs() const;
};

// Whether two ranks make a pair.
bool IsPyramidPair(int firstRank, int secondRank);

}  // namespace Tessary::Controller
