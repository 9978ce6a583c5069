#pragma once
// A Klondike card. A tap on it places it: a draggable card with no move
// shakes first, and every tap asks the hint search for its first
// destination (or plays the error sound).

#include "engine/controller/cards/card.h"
#include "platform/ui/layout_fields.h"
#include "platform/ui/sprite_set.h"

namespace Tessary::Controller {

class KlondikeCard : public Card {
 public:
  // The face of a draw-animation copy, kept while the copy shows the back.
  Platform::SpritePtr PreviousFrontSprite;

  // Face down after numbering, as every Klondike card starts.
  void InitWithNumber(int cardNum) override;
  void OnTapToPlace() override;

  // "background" (an Image; default the card's own) and "childRect".
  void ReadLayoutFields(const Platform::LayoutFields& fields) { ReadCardFields(fields); }

};

}  // namespace Tessary::Controller
