/*
 * Sets up a FreeCell card's number and face, and passes its taps to the table's hint manager.
 */
#include "variants/freecell/freecell_card.h"

#include "engine/controller/cards/card_logic.h"
#include "engine/controller/cards/table_hints.h"

namespace Tessary::Controller {

void FreecellCard::InitWithNumber(int cardNum) {
  SetNumbering(cardNum);
  // The status is set before the image is refreshed, so the refresh sees it.
  CardStatus = 1;
  UpdateCardImg();
}

void FreecellCard::OnTapToPlace() {
  if (CardLogic* logic = CardLogicComponent.Get()) logic->HintManagerComponent.Use().HintAndSetByClick(*this);
}

}  // namespace Tessary::Controller
