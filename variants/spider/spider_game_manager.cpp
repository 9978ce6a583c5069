/*
 * Finds the table's rules object by a checked cast and, at set-up, has it refresh its suit toggles
 * if it is a Spider one.
 */
#include "variants/spider/spider_game_manager.h"

#include "variants/spider/spider_card_logic.h"

namespace Tessary::Controller {

SpiderCardLogic* SpiderGameManager::GetSpiderCardLogic() const {
  return dynamic_cast<SpiderCardLogic*>(_cardLogic.Get());
}

void SpiderGameManager::InitCardLogic() {
  if (SpiderCardLogic* logic = GetSpiderCardLogic()) logic->InitSuitsToggles();
}

}  // namespace Tessary::Controller
