#include "hall/screen/hall_hosted_views.h"

#include "platform/ui/text.h"

namespace Hall {
namespace {

class PlaceholderViews final : public IHallHostedViews {
 public:
  std::unique_ptr<UIBaseItem> CreateResultsView() override {
    return std::make_unique<HallPlaceholderView>("Your match results will show here.");
  }
  std::unique_ptr<UIBaseItem> CreateLeaderboardTile() override {
    return std::make_unique<HallPlaceholderView>("Leaderboard");
  }
};

}  // namespace

IHallHostedViews& IHallHostedViews::Fallback() {
  static PlaceholderViews views;
  return views;
}

void HallPlaceholderView::OnCreate() {
  // The standalone results view keeps its list on the "GameView" page.
  Platform::SceneObject* line = Find("Placeholder");
  if (line == nullptr) line = Find("GameView/Placeholder");
  if (line != nullptr) {
    if (auto* text = line->GetComponent<Platform::Text>()) text->SetText(_line);
  }
}

}  // namespace Hall
