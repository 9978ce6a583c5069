/*
 * Hands out bare UIBaseItem objects, a new one on each call, from a single static instance built
 * the first time Fallback() runs.
 */
#include "hall/screen/hall_hosted_views.h"

namespace Hall {
namespace {

class PlainViews final : public IHallHostedViews {
 public:
  std::unique_ptr<UIBaseItem> CreateResultsView() override { return std::make_unique<UIBaseItem>(); }
  std::unique_ptr<UIBaseItem> CreateLeaderboardTile() override { return std::make_unique<UIBaseItem>(); }
};

}  // namespace

IHallHostedViews& IHallHostedViews::Fallback() {
  static PlainViews views;
  return views;
}

}  // namespace Hall
