#pragma once
// The TriPeaks moves: every open layout card that fits onto the waste, in
// card-list order. There is no auto-complete. A tap remembers the card it
// moved and the piles taps have moved it away from, so a tapped card is not
// sent back where it came from while it has another way to go.

#include <utility>
#include <vector>

#include "engine/controller/hints/hint_manager.h"
#include "platform/ui/layout_fields.h"

namespace Tessary::Controller {

class Deck;

class TripeaksHintManager final : public HintManager {
 public:
  Platform::Routine HintTranslate(HintData data) override { return GlideHint(std::move(data)); }
  void GenerateHints(bool isAutoComplete) override;
  // The first move of the card to a pile it has not been moved away from;
  // when every move leads back, the first move, and the memory starts over.
  int TappedHintIndex(const std::vector<Model::HintElement>& list, const Card& card) override;

  // "cardLogic", "autoComplete" (paths), "hintButton" (a Button that asks
  // for a hint), "tapToPlaceTime", "hintTime" (seconds).
  void ReadLayoutFields(const Platform::LayoutFields& fields);

 private:
  // The card of the last tap and the piles taps have moved it away from.
  std::pair<Platform::Ref<Card>, std::vector<Platform::Ref<Deck>>> _lastHintCard;
};

}  // namespace Tessary::Controller
