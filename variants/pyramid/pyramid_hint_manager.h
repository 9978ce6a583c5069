#pragma once
// The Pyramid moves, over the free cards in card-list order: a king alone
// (a Click hint, played where it lies), a card that pairs with the stock's
// or the waste's top card, and every pair of free layout cards (one hint in
// each direction). There is no auto-complete.
//
// The glide: the hint button walks through the list, moving a card onto its
// partner and back, or pulsing a king to 1.2 times its size; a tap moves the
// card onto its partner (a king not at all) and drops it there. The drop
// is started, not awaited: further taps may begin while the removed cards
// still fly.

#include "engine/controller/hints/hint_manager.h"
#include "platform/ui/layout_fields.h"

namespace Tessary::Controller {

class PyramidCardLogic;

class PyramidHintManager final : public HintManager {
 public:
  // The rules as Pyramid rules; null when the table has none.
  PyramidCardLogic* Logic() const;

  Platform::Routine HintTranslate(HintData data) override;
  void GenerateHints(bool isAutoComplete) override;

  // "cardLogic", "autoComplete" (paths), "hintButton" (a Button that asks
  // for a hint), "tapToPlaceTime", "hintTime" (seconds).
  void ReadLayoutFields(const Platform::LayoutFields& fields);

 private:
  // The tapped card's drop; a refused one leaves the card where its pile lays it.
  Platform::Routine DropTapped(Platform::Ref<Card> card);

  // The pulse of a king's hint at its height: 1.2 times the size halfway.
  static constexpr float kPulseGrowth = 0.2f;
};

}  // namespace Tessary::Controller
