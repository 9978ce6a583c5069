#pragma once
// The Spider move search. Hints holds every legal move onto a column: each
// draggable card that is not on a foundation onto every column that takes
// it, in card-list order and then pile order. AutoCompleteHints keeps the
// moves onto a non-empty column that do not merely shift a card from one
// card to another of the same rank. A tap remembers the card it moved and
// the piles taps have moved it away from, so a tapped card is not sent
// back where it came from while it has another way to go.

#include <utility>
#include <vector>

#include "engine/controller/hints/hint_manager.h"
#include "engine/controller/hints/hint_tap_memory.h"
#include "platform/ui/layout_fields.h"

namespace Tessary::Controller {

class SpiderHintManager final : public HintManager {
 public:
  Platform::Routine HintTranslate(HintData data) override { return GlideHint(std::move(data)); }
  void GenerateHints(bool isAutoComplete) override;
  int TappedHintIndex(const std::vector<Model::HintElement>& list, const Card& card) override {
    return _lastHintCard.TappedHintIndex(list, card);
  }

  // "cardLogic", "autoComplete" (paths), "tapToPlaceTranslateTime",
  // "hintTranslateTime" (seconds).
  void ReadLayoutFields(const Platform::LayoutFields& fields);

 private:
  HintTapMemory _lastHintCard;
};

}  // namespace Tessary::Controller
