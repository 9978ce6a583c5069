#pragma once
// One pile class for the three TriPeaks piles; what it does depends on its
// Type: the layout (cards at their slots, open once every covering slot has
// gone to the waste), the waste (one stack, face up, only it accepts a card)
// and the stock (face down, fanned to the right under its top card).

#include <span>
#include <vector>

#include "engine/controller/cards/deck.h"

namespace Tessary::Controller {

class TripeaksCardLogic;

class TripeaksDeck final : public Deck {
 public:
  void UpdateCardsPosition(bool firstTime) override;
  // Every kind of pile raises its cards to the front in pile order.
  bool LayoutBringsCardsToFront() const override { return true; }
  // The waste shows its top two cards; other piles show all.
  void UpdateCardsActiveStatus() override;
  // Only the card itself moves: TriPeaks cards travel alone.
  void SetPositionFromCard(Card& card, float x, float y) override;
  void SetCardsToTop(Card& card) override;
  // The waste takes any card when empty, else a rank one above or below its
  // top card's, king and ace counting as neighbours.
  bool AcceptCard(Card& card) override;
  // Every card also leaves its slot: a fresh empty slot record each.
  void RestoreInitialState() override;
  // Layout cards are open (face up, draggable) once every slot covering
  // them has gone to the waste; waste and stock cards are never draggable.
  void UpdateDraggableStatus() override;
  void UpdateBackgroundColor() override {}

 private:
  TripeaksCardLogic* Logic() const;
  // The cards as objects, looked up once for all the passes of a lay-out
  // (a reference costs a registry look-up each time it is followed).
  std::span<Card* const> ResolveCards();
  // UpdateDraggableStatus and UpdateCardsActiveStatus over resolved cards.
  void MarkDraggable(std::span<Card* const> cards);
  void ShowCards(std::span<Card* const> cards);

  // Scratch of UpdateCardsPosition's change of drawing order, kept for its capacity.
  std::vector<Platform::SceneObject*> _drawingOrder;
  // ResolveCards' list, kept for its capacity.
  std::vector<Card*> _cards;
};

// Whether a card of rank `card` may go onto a waste whose top card has rank `top`.
bool IsTripeaksNeighbour(int top, int card);

}  // namespace Tessary::Controller
