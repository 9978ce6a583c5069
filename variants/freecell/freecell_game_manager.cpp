/*
 * Finds the FreeCell rules behind the shared card-logic reference, sets up their toggles, and
 * computes the score ceiling for a deal.
 */
#include "variants/freecell/freecell_game_manager.h"

#include <algorithm>

#include "engine/model/public.h"
#include "variants/freecell/freecell_card_logic.h"

namespace Tessary::Controller {

using Model::Config::Public;

FreecellCardLogic* FreecellGameManager::GetFreecellCardLogic() const {
  return dynamic_cast<FreecellCardLogic*>(_cardLogic.Get());
}

void FreecellGameManager::InitCardLogic() {
  if (FreecellCardLogic* logic = GetFreecellCardLogic()) logic->InitFreecellToggles();
}

int FreecellGameManager::ScoreBound(int startingTimeCount, int scorePerSecondLeft, int undoAllowance) {
  // Negative inputs count as zero: a starting clock of -5 adds no bonus instead of lowering the
  // bound.
  return (Public::FREECELL_CARD_NUMS + std::max(0, undoAllowance)) * Public::SCORE_MOVE_TO_ACE +
         std::max(0, startingTimeCount) * std::max(0, scorePerSecondLeft);
}

}  // namespace Tessary::Controller
