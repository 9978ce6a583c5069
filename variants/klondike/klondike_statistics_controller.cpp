/*
 * Chooses the statistics record by the draw rule in play; a missing or non-Klondike rules object
 * falls back to the draw three record.
 */
#include "variants/klondike/klondike_statistics_controller.h"

#include "variants/klondike/klondike_card_logic.h"

namespace Tessary::Controller {

std::string KlondikeStatisticsController::RecordKey() const {
  const auto* logic = dynamic_cast<const KlondikeCardLogic*>(CardLogicComponent());
  const bool one = logic != nullptr && logic->CurrentRule == Model::Enum::DeckRule::ONE_RULE;
  return std::string(StatisticPrefs()) + (one ? ".one" : ".three");
}

}  // namespace Tessary::Controller
