/*
 * Fills a card's snapshot: the shared fields first, then its slot id, or 0 when it is no TriPeaks
 * card.
 */
#include "variants/tripeaks/tripeaks_undo_records.h"

#include "variants/tripeaks/tripeaks_card.h"

namespace Tessary::Controller {

void TripeaksCardRecord::Capture(const Card& card, std::int32_t deckNum, CardPlacement& placement) {
  CardRecord::Capture(card, deckNum, placement);
  const TripeaksCard* slotted = AsTripeaksCard(&card);
  InfoId = slotted != nullptr ? slotted->Info->Id : 0;
}

}  // namespace Tessary::Controller
