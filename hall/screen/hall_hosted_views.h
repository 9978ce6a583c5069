#pragma once
// Views the hall screen hosts but other features build: the results tab's
// view and the gifts view's leaderboard tile. A feature installs a factory;
// until then both are a placeholder that writes a line into the view's
// "Placeholder" text.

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

// A view that only says what will be there.
class HallPlaceholderView final : public UIBaseItem {
 public:
  explicit HallPlaceholderView(std::string line) : _line(std::move(line)) {}
  void OnCreate() override;

 private:
  std::string _line;
};

}  // namespace Hall
