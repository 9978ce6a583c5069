/*
 * Sends taps on a Pyramid card to the hint manager and tells whether the slots covering a card are
 * in the trash.
 */
#include "variants/pyramid/pyramid_card.h"

#include <algorithm>

#include "engine/controller/cards/card_logic.h"

namespace Tessary::Controller {

void PyramidCard::InitWithNumber(int cardNum) {
  SetNumbering(cardNum);
  CardStatus = 0;
  UpdateCardImg();
}

void PyramidCard::OnTapToPlace() {
  if (CardLogic* logic = CardLogicComponent.Get()) logic->HintManagerComponent.Use().HintAndSetByClick(*this);
}

void PyramidCard::OnTapToPack(Platform::PointerEventData& event) {
  const CardLogic* logic = CardLogicComponent.Get();
  if (logic != nullptr && logic->HintManagerComponent.Use().IsHasHintForCard(*this)) {
    OnTapToPlace();
    return;
  }
  Card::OnTapToPack(event);
}

bool PyramidCardExtensions::OverlapsAlreadyInTrash(const PyramidCard& card, const std::set<std::int32_t>& idsInTrash) {
  // No list means nothing covers the card. With covering slots 4 and 5 and just 4 in the trash,
  // the answer is false.
  if (!card.Info->OverlapsId) return true;
  return std::all_of(card.Info->OverlapsId->begin(), card.Info->OverlapsId->end(),
                     [&](std::int32_t id) { return idsInTrash.contains(id); });
}

}  // namespace Tessary::Controller
