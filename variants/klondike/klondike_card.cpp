/*
 * Numbers a card face down and hands taps to the shared shake-or-place logic.
 */
#include "variants/klondike/klondike_card.h"

namespace Tessary::Controller {

void KlondikeCard::InitWithNumber(int cardNum) {
  SetNumbering(cardNum);
  CardStatus = 0;
  UpdateCardImg();
}

void KlondikeCard::OnTapToPlace() { ShakeOrPlace(); }

}  // namespace Tessary::Controller
