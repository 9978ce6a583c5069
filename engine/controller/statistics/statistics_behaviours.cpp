/*
 * Makes four statistics controllers known to the behaviour registry, each under its own class name
 * as text, and then registers the button actions that StatisticsController provides for its panel.
 */
#include "engine/controller/statistics/statistics_controllers.h"
#include "platform/ui/behaviour_registry.h"

namespace Tessary::Controller {

void RegisterStatisticsBehaviours() {
  Platform::RegisterBehaviourType<TripeaksStatisticsController>("TripeaksStatisticsController");
  Platform::RegisterBehaviourType<PyramidStatisticsController>("PyramidStatisticsController");
  Platform::RegisterBehaviourType<SpiderStatisticsController>("SpiderStatisticsController");
  Platform::RegisterBehaviourType<FreecellStatisticsController>("FreecellStatisticsController");
  StatisticsController::RegisterButtonActions();
}

}  // namespace Tessary::Controller
