#include "variants/tripeaks/tripeaks_undo_performer.h"

namespace Tessary::Controller {

void TripeaksUndoPerformer::UndoProcess() {
  if (_statesData.States.empty()) return;
  const TripeaksUndoStates& state = _statesData.States.back();
  RebuildPiles(state);
  // The slot records are the current layout's; the stored layout id is not consulted.
  RestoreSlots(state);
  TripeaksCardLogic* logic = Logic();
  if (logic == nullptr) return;
  logic->UpdateIdsInWasteDeck();
  if (Deck* layout = logic->TripeaksDeck.Get()) layout->UpdateCardsPosition(false);
  // The waste last: laying a pile out brings its cards to the front, and the
  // stock's fan reaches over the waste's top card.
  if (Deck* waste = logic->WasteDeck.Get()) waste->UpdateCardsPosition(false);
}

}  // namespace Tessary::Controller
