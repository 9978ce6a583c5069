/*
 * Binds the six FreeCell component types to the names a layout refers to them by, after the
 * engine's shared table behaviours. The strings are the contract with the layout: a class can be
 * renamed freely in C++, but a changed string no longer matches layouts that use the old one.
 */
#include "variants/freecell/freecell_behaviours.h"

#include "engine/controller/match/table_behaviours.h"
#include "platform/ui/behaviour_registry.h"
#include "variants/freecell/freecell_card.h"
#include "variants/freecell/freecell_card_logic.h"
#include "variants/freecell/freecell_deck.h"
#include "variants/freecell/freecell_game_manager.h"
#include "variants/freecell/freecell_hint_manager.h"
#include "variants/freecell/freecell_undo_performer.h"

namespace Tessary::Controller {

void RegisterFreecellBehaviours() {
  RegisterTableBehaviours();
  Platform::RegisterBehaviourType<FreecellCard>("FreecellCard");
  Platform::RegisterBehaviourType<FreecellDeck>("FreecellDeck");
  Platform::RegisterBehaviourType<FreecellCardLogic>("FreecellCardLogic");
  Platform::RegisterBehaviourType<FreecellGameManager>("FreecellGameManager");
  Platform::RegisterBehaviourType<FreecellHintManager>("FreecellHintManager");
  Platform::RegisterBehaviourType<FreecellUndoPerformer>("FreecellUndoPerformer");
}

}  // namespace Tessary::Controller
