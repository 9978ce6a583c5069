#pragma once
// The FreeCell move search. Hints holds every legal move within the
// super-move count: each draggable card that is not on a foundation onto
// every column, foundation or free cell that takes it, in card-list order
// and then pile order. AutoCompleteHints keeps only the moves that make
// progress: onto foundations, and onto non-empty columns unless the card
// merely shifts between two equal-rank cards of the same colour. An
// auto-complete pass searches only those.

#include "engine/controller/hints/hint_manager.h"
#include "platform/ui/layout_fields.h"

namespace Tessary::Controller {

class FreecellCardLogic;

class FreecellHintManager final : public HintManager {
 public:
  Platform::Routine HintTranslate(HintData data) override { return GlideHint(std::move(data)); }
  void GenerateHints(bool isAutoComplete) override;
  // The table's rules object as a FreecellCardLogic, or null.
  FreecellCardLogic* FreecellLogic() const;

  // "cardLogic", "autoComplete" (paths), "tapToPlaceTranslateTime",
  // "hintTranslateTime" (seconds).
  void ReadLayoutFields(const Platform::LayoutFields& fields);
};

}  // namespace Tessary::Controller
