/*
 * Carries the draw rule through the shared undo stack and saved game. Snapshots and saves copy it
 * from the rules object into _statesData before the base class runs; loading runs the base class
 * first and then hands the record's rule back.
 */
#include "variants/klondike/klondike_undo_performer.h"

#include "engine/controller/match/game_manager.h"
#include "engine/controller/cards/table_layout_fields.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "variants/klondike/klondike_card_logic.h"

namespace Tessary::Controller {

KlondikeCardLogic* KlondikeUndoPerformer::KlondikeLogic() const { return dynamic_cast<KlondikeCardLogic*>(Logic()); }

void KlondikeUndoPerformer::AddUndoState(const std::vector<Platform::Ref<Deck>>& allDeckArray, bool isTemp) {
  // Without a Klondike rules object the record keeps its previous rule, THREE_RULE at the start.
  if (const KlondikeCardLogic* logic = KlondikeLogic()) _statesData.Rule = logic->CurrentRule;
  UndoPerformerOf<KlondikeUndoData>::AddUndoState(allDeckArray, isTemp);
}

void KlondikeUndoPerformer::SaveGame(int time, int steps, int score) {
  if (const KlondikeCardLogic* logic = KlondikeLogic()) _statesData.Rule = logic->CurrentRule;
  UndoPerformerOf<KlondikeUndoData>::SaveGame(time, steps, score);
}

Platform::Status KlondikeUndoPerformer::LoadGame() {
  Platform::Status loaded = UndoPerformerOf<KlondikeUndoData>::LoadGame();
  // A failed load skips this, so the rule in force is not replaced.
  if (loaded)
    if (KlondikeCardLogic* logic = KlondikeLogic()) logic->SetRuleImmediately(_statesData.Rule);
  return loaded;
}

void KlondikeUndoPerformer::ReadLayoutFields(const Platform::LayoutFields& fields) { ReadUndoFields(fields); }

}  // namespace Tessary::Controller
