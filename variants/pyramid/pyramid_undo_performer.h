#pragma once
// The Pyramid undo stack and saved game. Snapshots carry each card's slot
// id; a restore makes the recorded layout current and gives every card that
// layout's slot record for its id (the default record, id 0, for cards that
// never lay in the layout), so the cards a removal had freed are covered
// again. The score and the clock are not rolled back. When counted undos run
// out the button only shows the count; its look stays.
//
// The saved game is written as JSON under "PyramidLastGame". Read back, it
// is refused whole unless it fits the table: the shared checks, and every
// snapshot's slot ids naming slots of the layout it records, each slot's
// card present exactly once (in the layout or in the trash), no slotted card
// on the stock or the waste and every layout card in a slot.

#include <string_view>

#include "platform/ui/layout_fields.h"
#include "variants/layouts/layout_undo_performer.h"
#include "variants/pyramid/pyramid_card_logic.h"
#include "variants/pyramid/pyramid_undo_records.h"

namespace Tessary::Controller {

class PyramidUndoPerformer final
    : public LayoutUndoPerformerOf<PyramidUndoData, PyramidCardLogic, PyramidCard, &AsPyramidCard> {
 public:
  static constexpr std::string_view kLastGameKey = "PyramidLastGame";

  std::string_view LastGameKey() const override { return kLastGameKey; }
  // The piles from the newest snapshot, each card in its recorded slot of
  // the recorded layout; then the trash and the layout again.
  void UndoProcess() override;

  // UndoPerformer::ReadUndoFields.
  void ReadLayoutFields(const Platform::LayoutFields& fields) { ReadUndoFields(fields); }

 protected:
  void ShowUndoCountsExhausted() override {}
  Model::Enum::DeckType LayoutPileType() const override { return Model::Enum::DeckType::DECK_TYPE_PYRAMID; }
  std::vector<Model::Enum::DeckType> NeverSlotted() const override {
    return {Model::Enum::DeckType::DECK_TYPE_PACK, Model::Enum::DeckType::DECK_TYPE_WASTE};
  }
};

}  // namespace Tessary::Controller
