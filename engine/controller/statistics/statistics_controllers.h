#pragma once
// The variants' statistics: each names only the key its record is stored under.

#include "engine/controller/statistics/statistics_controller.h"

namespace Tessary::Controller {

class TripeaksStatisticsController final : public StatisticsController {
 public:
  std::string_view StatisticPrefs() const override { return "STATISTICS_TRIPEAKS"; }
};

class PyramidStatisticsController final : public StatisticsController {
 public:
  std::string_view StatisticPrefs() const override { return "STATISTICS_PYRAMID"; }
};

class SpiderStatisticsController final : public StatisticsController {
 public:
  std::string_view StatisticPrefs() const override { return "STATISTICS_SPIDER"; }
};

class FreecellStatisticsController final : public StatisticsController {
 public:
  std::string_view StatisticPrefs() const override { return "STATISTICS_FREECELL"; }
};

// Registers the four by their type names, for the tables' layout files,
// and the statistics panel's button actions.
void RegisterStatisticsBehaviours();

}  // namespace Tessary::Controller
