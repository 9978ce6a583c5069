#pragma once
// The TriPeaks undo stack and saved game. Snapshots carry each card's slot
// id, and a restore gives every card the current layout's slot record for
// that id (the default record, id 0, for cards outside the layout), so the
// cards a play had opened are covered again. The score, the clock, the
// peak-top count and the tap memory are not rolled back.
//
// The saved game is written as JSON under "TripeaksLastGame". Read back, it
// is refused whole unless it fits the table: the shared checks, and every
// snapshot's slot ids naming slots of the layout it records, each slot's
// card present exactly once (in the layout or on the waste), no slot in the
// stock and every layout card in a slot.

#include <string_view>

#include "platform/ui/layout_fields.h"
#include "variants/layouts/layout_undo_performer.h"
#include "variants/tripeaks/tripeaks_card_logic.h"
#include "variants/tripeaks/tripeaks_undo_records.h"

namespace Tessary::Controller {

class TripeaksUndoPerformer final
    : public LayoutUndoPerformerOf<TripeaksUndoData, TripeaksCardLogic, TripeaksCard, &AsTripeaksCard> {
 public:
  static constexpr std::string_view kLastGameKey = "TripeaksLastGame";

  std::string_view LastGameKey() const override { return kLastGameKey; }
  // The piles from the newest snapshot, each card in its recorded slot;
  // then the waste's slot ids and the layout again.
  void UndoProcess() override;

  // UndoPerformer::ReadUndoFields.
  void ReadLayoutFields(const Platform::LayoutFields& fields) { ReadUndoFields(fields); }

 protected:
  Model::Enum::DeckType LayoutPileType() const override { return Model::Enum::DeckType::DECK_TYPE_TRIPEAKS; }
  std::vector<Model::Enum::DeckType> NeverSlotted() const override { return {Model::Enum::DeckType::DECK_TYPE_PACK}; }
};

}  // namespace Tessary::Controller
