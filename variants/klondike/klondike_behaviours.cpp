/*
 * Registers the component types of a Klondike table with the behaviour registry, the shared table
 * types first and the Klondike ones after them.
 */
#include "variants/klondike/klondike_behaviours.h"

#include "engine/controller/match/table_behaviours.h"
#include "platform/ui/behaviour_registry.h"
#include "variants/klondike/klondike_card.h"
#include "variants/klondike/klondike_card_logic.h"
#include "variants/klondike/klondike_deck.h"
#include "variants/klondike/klondike_game_manager.h"
#include "variants/klondike/klondike_hint_manager.h"
#include "variants/klondike/klondike_undo_performer.h"
#include "variants/klondike/ostrel_novice_guide.h"

namespace Tessary::Controller {

void RegisterKlondikeBehaviours() {
  RegisterTableBehaviours();
  // Each name is a separate string spelled like its class, so renaming a class does not change the
  // name it is registered under. A new Klondike component needs its own line here.
  Platform::RegisterBehaviourType<KlondikeCard>("KlondikeCard");
  Platform::RegisterBehaviourType<KlondikeDeck>("KlondikeDeck");
  Platform::RegisterBehaviourType<KlondikeCardLogic>("KlondikeCardLogic");
  Platform::RegisterBehaviourType<KlondikeGameManager>("KlondikeGameManager");
  Platform::RegisterBehaviourType<OstrelNoviceGuide>("OstrelNoviceGuide");
  Platform::RegisterBehaviourType<KlondikeHintManager>("KlondikeHintManager");
  Platform::RegisterBehaviourType<KlondikeUndoPerformer>("KlondikeUndoPerformer");
}

}  // namespace Tessary::Controller
