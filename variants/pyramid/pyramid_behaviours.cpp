/*
 * Ties type-name strings to the component classes of a Pyramid table, after the engine has
 * registered its own table and statistics behaviours.
 */
#include "variants/pyramid/pyramid_behaviours.h"

#include "engine/controller/match/table_behaviours.h"
#include "engine/controller/statistics/statistics_controllers.h"
#include "platform/ui/behaviour_registry.h"
#include "variants/pyramid/pyramid_card.h"
#include "variants/pyramid/pyramid_card_logic.h"
#include "variants/pyramid/pyramid_deck.h"
#include "variants/pyramid/pyramid_game_manager.h"
#include "variants/pyramid/pyramid_hint_manager.h"
#include "variants/pyramid/pyramid_undo_performer.h"
#include "variants/layouts/visualise_element.h"

namespace Tessary::Controller {

void RegisterPyramidBehaviours() {
  RegisterTableBehaviours();
  RegisterStatisticsBehaviours();
  // The string is what a layout file refers to, so a renamed class keeps its old string unless the
  // files change with it.
  Platform::RegisterBehaviourType<PyramidCard>("PyramidCard");
  Platform::RegisterBehaviourType<PyramidDeck>("PyramidDeck");
  Platform::RegisterBehaviourType<PyramidCardLogic>("PyramidCardLogic");
  Platform::RegisterBehaviourType<PyramidGameManager>("PyramidGameManager");
  Platform::RegisterBehaviourType<PyramidHintManager>("PyramidHintManager");
  Platform::RegisterBehaviourType<PyramidUndoPerformer>("PyramidUndoPerformer");
  // This tile comes from the layouts folder, not from the Pyramid one.
  Platform::RegisterBehaviourType<VisualiseElement>("VisualiseElement");
}

}  // namespace Tessary::Controller
