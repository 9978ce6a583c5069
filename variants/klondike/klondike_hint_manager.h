#pragma once
// The Klondike move search and glide. Every legal move of every draggable
// card that is not on a foundation goes to Hints, ordered by card object
// and then by destination, foundations before columns; AutoCompleteHints
// is the same list without the idle moves from columns (a lone card from
// one empty-making column to another empty one, and a card moved onto an
// equivalent of the card it leaves). A waste card's move is never idle.
// During auto-complete only the useful moves are searched.

#include <optional>
#include <vector>

#include "engine/controller/hints/hint_manager.h"
#include "platform/ui/layout_fields.h"

namespace Tessary::Controller {

class KlondikeHintManager : public HintManager {
 public:
  void GenerateHints(bool isAutoComplete) override;
  Platform::Routine HintTranslate(HintData data) override { return GlideHint(std::move(data)); }

  // "cardLogic", "autoComplete" (paths), "tapToPlaceTranslateTime",
  // "hintTranslateTime" (seconds).
  void ReadLayoutFields(const Platform::LayoutFields& fields);

 private:
  // A destination of one search, with its drop point once a card needs it.
  struct Target {
    Platform::Ref<Deck> ref;
    Deck* pile = nullptr;
    const Card* top = nullptr;
    std::optional<Platform::Vector3> dropPoint;
  };
  std::vector<Target> _targets;  // scratch of GenerateHints, kept for its capacity
};

}  // namespace Tessary::Controller
