#pragma once
// A Spider card. The table holds 104 of them (two packs); the suit a card
// number shows depends on the table's suit setting, so one suit plays
// eight runs of spades, two suits four of spades and four of hearts, and
// four suits two of each. A new card lies face down. A tap places it on
// its first destination through the hint search (or plays the error
// sound); Spider cards do not shake.

#include "engine/controller/cards/card.h"
#include "engine/controller/undo/saved_game_check.h"
#include "platform/ui/layout_fields.h"
#include "variants/spider/spider_settings.h"

namespace Tessary::Controller {

// The suit, rank and colour card number `cardNumber` shows under `suits`:
// rank n mod 13 + 1; suit 0 for one suit, (n / 13) mod 2 for two and
// (n / 13) mod 4 for four; hearts and diamonds red.
CardFace SpiderCardFace(int cardNumber, Model::Enum::SpiderSuitsType suits);

class SpiderCard : public Card {
 public:
  void InitWithNumber(int cardNum) override;
  void OnTapToPlace() override;

  // "background" (an Image; default the card's own) and "childRect".
  void ReadLayoutFields(const Platform::LayoutFields& fields) { ReadCardFields(fields); }
};

}  // namespace Tessary::Controller
