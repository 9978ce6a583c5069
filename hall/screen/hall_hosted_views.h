#pragma once
// Views the hall screen hosts but other features build: the results tab's
// view and the gifts view's leaderboard tile. The boot installs the real
// ones (hall_screen_features.h); until then both are plain views that show
// their layout as it is (the screen's own tests).

#include <memory>

#include "hall/screen/ui_base_item.h"
#include "hall/userdata/service_slot.h"

namespace Hall {

class IHallHostedViews {
 public:
  virtual ~IHallHostedViews() = default;
  // The results tab's view, made once per hall panel from the "UIHallResults" layout.
  virtual std::unique_ptr<UIBaseItem> CreateResultsView() = 0;
  // The gifts view's leaderboard tile, on its "LeaderboardGame" object.
  virtual std::unique_ptr<UIBaseItem> CreateLeaderboardTile() = 0;

  static IHallHostedViews& Fallback();
};

using HallHostedViews = ServiceSlot<IHallHostedViews>;

}  // namespace Hall
