#pragma once
// The Klondike statistics: one record per draw rule, draw three under
// "KlondikeStatistics.three" and draw one under "KlondikeStatistics.one",
// since the two play as different games.

#include <string>
#include <string_view>

#include "engine/controller/statistics/statistics_controller.h"

namespace Tessary::Controller {

class KlondikeStatisticsController final : public StatisticsController {
 public:
  std::string_view StatisticPrefs() const override { return "KlondikeStatistics"; }
  // StatisticPrefs, ".", and the rule of the game in play ("three", "one").
  std::string RecordKey() const override;
};

}  // namespace Tessary::Controller
