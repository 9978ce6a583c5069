#pragma once
// A FreeCell card: dealt face up and never turned. A tap places it on its
// first destination through the hint search (or plays the error sound);
// FreeCell cards do not shake.

#include "engine/controller/cards/card.h"
#include "platform/ui/layout_fields.h"

namespace Tessary::Controller {

class FreecellCard : public Card {
 public:
  void InitWithNumber(int cardNum) override;
  void OnTapToPlace() override;

  // "background" (an Image; default the card's own) and "childRect".
  void ReadLayoutFields(const Platform::LayoutFields& fields) { ReadCardFields(fields); }
};

}  // namespace Tessary::Controller
