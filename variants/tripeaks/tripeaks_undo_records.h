#pragma once
// The TriPeaks undo snapshots and saved game: the shared records, with each
// card's layout slot id and the id of the layout the slots belong to.

#include <cstdint>

#include "engine/controller/undo/undo_records.h"
#include "variants/tripeaks/tripeaks_card.h"

namespace Tessary::Controller {

struct TripeaksCardRecord : CardRecord {
  // The card's slot id when the snapshot was taken; 0 outside the layout.
  std::int32_t InfoId = 0;

  FENNIC_JSON_FIELDS_WITH_BASE(CardRecord, InfoId)

  // Inline: a snapshot captures every card of the table at each step.
  void Capture(const Card& card, std::int32_t deckNum, CardPlacement& placement) {
    CardRecord::Capture(card, deckNum, placement);
    const TripeaksCard* slotted = AsTripeaksCard(&card);
    InfoId = slotted != nullptr ? slotted->Info->Id : 0;
  }
};

using TripeaksDeckRecord = DeckRecordOf<TripeaksCardRecord>;
using TripeaksUndoStates = UndoStatesOf<TripeaksDeckRecord>;

struct TripeaksUndoData : UndoDataOf<TripeaksUndoStates> {
  // The layout current when the record was last written.
  std::int32_t LayoutId = 0;

  FENNIC_JSON_FIELDS_WITH_BASE(UndoDataOf<TripeaksUndoStates>, LayoutId)
};

}  // namespace Tessary::Controller
