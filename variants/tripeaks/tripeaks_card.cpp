/*
 * Sets up a card face down and answers which slots cover it, from the shared slot record.
 */
#include "variants/tripeaks/tripeaks_card.h"

#include <algorithm>

namespace Tessary::Controller {

bool TripeaksCard::OverlapsById(std::int32_t id) const {
  // The list of covering slots may be null, which counts as no cover.
  return Info->OverlapsId && std::find(Info->OverlapsId->begin(), Info->OverlapsId->end(), id) != Info->OverlapsId->end();
}

void TripeaksCard::InitWithNumber(int cardNum) {
  SetNumbering(cardNum);
  // The status is set before the image is updated, so the card shows its back.
  CardStatus = 0;
  UpdateCardImg();
}

void TripeaksCard::OnTapToPlace() { ShakeOrPlace(); }

bool TripeaksCardExtensions::OverlapsAlreadyInWaste(const TripeaksCard& card, const std::set<std::int32_t>& idsInWaste) {
  if (!card.Info->OverlapsId) return true;
  return std::all_of(card.Info->OverlapsId->begin(), card.Info->OverlapsId->end(),
                     [&](std::int32_t id) { return idsInWaste.contains(id); });
}

}  // namespace Tessary::Controller
