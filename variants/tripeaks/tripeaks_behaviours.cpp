/*
 * Registers the shared table behaviours and then the seven TriPeaks classes, each under a string
 * equal to its class name, in one call that has to run before a layout naming them is built.
 */
#include "variants/tripeaks/tripeaks_behaviours.h"

#include "engine/controller/match/table_behaviours.h"
#include "platform/ui/behaviour_registry.h"
#include "variants/tripeaks/tripeaks_card.h"
#include "variants/tripeaks/tripeaks_card_logic.h"
#include "variants/tripeaks/tripeaks_deck.h"
#include "variants/tripeaks/tripeaks_game_manager.h"
#include "variants/tripeaks/tripeaks_hint_manager.h"
#include "variants/tripeaks/tripeaks_undo_performer.h"
#include "variants/tripeaks/visualise_element.h"

namespace Tessary::Controller {

void RegisterTripeaksBehaviours() {
  RegisterTableBehaviours();
  // The string is what a layout file refers to, so changing one here needs the same change in the
  // layouts.
  Platform::RegisterBehaviourType<TripeaksCard>("TripeaksCard");
  Platform::RegisterBehaviourType<TripeaksDeck>("TripeaksDeck");
  Platform::RegisterBehaviourType<TripeaksCardLogic>("TripeaksCardLogic");
  Platform::RegisterBehaviourType<TripeaksGameManager>("TripeaksGameManager");
  Platform::RegisterBehaviourType<TripeaksHintManager>("TripeaksHintManager");
  Platform::RegisterBehaviourType<TripeaksUndoPerformer>("TripeaksUndoPerformer");
  Platform::RegisterBehaviourType<VisualiseElement>("VisualiseElement");
}

}  // namespace Tessary::Controller
