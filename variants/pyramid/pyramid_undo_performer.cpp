#include "variants/pyramid/pyramid_undo_performer.h"

namespace Tessary::Controller {

void PyramidUndoPerformer::UndoProcess() {
  if (_statesData.States.empty()) return;
  const PyramidUndoStates& state = _statesData.States.back();
  PyramidCardLogic* logic = Logic();
  if (logic != nullptr && logic->LayoutContainer) logic->LayoutContainer->SetCurrentLayout(_statesData.LayoutId);
  RebuildPiles(state);
  RestoreSlots(state);
  if (logic == nullptr) return;
  // The trash's slot ids decide which layout cards are free: the layout last.
  if (Deck* trash = logic->PyramidTrashDeck.Get()) trash->UpdateCardsPosition(false);
  if (Deck* layout = logic->PyramidDeck.Get()) layout->UpdateCardsPosition(false);
}

}  // namespace Tessary::Controller
