/*
 * Binds the Spider component classes to the strings a layout names them by, after registering the
 * shared table and statistics behaviours in the same call.
 */
#include "variants/spider/spider_behaviours.h"

#include "engine/controller/match/table_behaviours.h"
#include "engine/controller/statistics/statistics_controllers.h"
#include "platform/ui/behaviour_registry.h"
#include "variants/spider/spider_card.h"
#include "variants/spider/spider_card_logic.h"
#include "variants/spider/spider_deck.h"
#include "variants/spider/spider_game_manager.h"
#include "variants/spider/spider_hint_manager.h"
#include "variants/spider/spider_undo_performer.h"

namespace Tessary::Controller {

void RegisterSpiderBehaviours() {
  RegisterTableBehaviours();
  RegisterStatisticsBehaviours();
  // The string is what a layout is matched against, so renaming a C++ class leaves existing
  // layouts working while changing its string does not.
  Platform::RegisterBehaviourType<SpiderCard>("SpiderCard");
  Platform::RegisterBehaviourType<SpiderDeck>("SpiderDeck");
  Platform::RegisterBehaviourType<SpiderCardLogic>("SpiderCardLogic");
  Platform::RegisterBehaviourType<SpiderGameManager>("SpiderGameManager");
  Platform::RegisterBehaviourType<SpiderHintManager>("SpiderHintManager");
  Platform::RegisterBehaviourType<SpiderUndoPerformer>("SpiderUndoPerformer");
}

}  // namespace Tessary::Controller
