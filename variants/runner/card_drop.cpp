/*
 * Plays a whole drag within one call, stepping no frame, and counts it a success when the card's
 * pile has changed by the end.
 */
#include "variants/runner/card_drop.h"

#include "engine/controller/cards/deck.h"
#include "platform/core/event_system.h"

namespace Tessary::Runner {

bool DropCardAt(Controller::Card& card, Platform::Vector3 point) {
  const Controller::Deck* from = card.GetDeck();
  Platform::PointerEventData event;
  card.OnBeginDrag(event);
  // A refused pick-up leaves the card where it was.
  if (!card.IsDragging()) return false;
  card.SetPosition(point);
  if (Controller::Deck* pile = card.GetDeck()) pile->SetPositionFromCard(card, point.x, point.y);
  card.OnEndDrag(event);
  return card.GetDeck() != from;
}

}  // namespace Tessary::Runner
