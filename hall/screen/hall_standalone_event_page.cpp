/*
 * Builds the entries found in the standalone results layout, wires the two toggles and keeps the
 * tab's red point up to date. HallPanel creates the page after the results view and forwards each
 * GameStart to it. Between starts, the red point follows the DailyAdDiamondUpdate event.
 */
#include "hall/screen/hall_standalone_event_page.h"

#include "framework/event_ids.h"
#include "framework/uni_event.h"
#include "hall/screen/daily_ad_diamond_system.h"
#include "hall/screen/hall_hosted_views.h"
#include "platform/ui/button.h"

namespace Hall {
namespace {

using ClientFramework::Callback;
using ClientFramework::GameEventType;
using ClientFramework::UniEvent;

constexpr std::string_view kEntries = "EventView/Viewport/Content/Daily/";

}  // namespace

// Each entry is optional: if its object isn't in the layout, its pointer stays null and later
// calls skip it.
HallStandaloneEventPage::HallStandaloneEventPage(Platform::SceneObject& results, MyRedPoint* tabRedPoint)
    : _results(results), _tabRedPoint(tabRedPoint) {
  // The id is registered as a child of the tab's red point here, before SetRedPoint reports any
  // state under it.
  if (_tabRedPoint != nullptr) _tabRedPoint->AddChildId(_redPointId);
  if (Platform::SceneObject* entry = results.Find(std::string(kEntries) + "DailyGift")) {
    _daily = std::make_unique<UIGiftDailySignItem>(*entry);
  }
  if (Platform::SceneObject* entry = results.Find(std::string(kEntries) + "WatchVideo")) {
    _freeDiamonds = std::make_unique<UIGiftAdItem>(*entry);
  }
  if (Platform::SceneObject* tile = results.Find("EventView/Viewport/Content/LeaderboardGame")) {
    // Comes from the hosted views slot, so it is a plain view unless the features were installed
    // earlier. It gets no red point of its own.
    _leaderboard = HallHostedViews::Get().CreateLeaderboardTile();
    if (_leaderboard) _leaderboard->UIInit(*tile, nullptr);
  }
  const auto toggle = [this, &results](const char* path, bool events) {
    Platform::SceneObject* found = results.Find(path);
    if (auto* button = found != nullptr ? found->GetComponent<Platform::Button>() : nullptr) {
      // `events` is captured by value because the click comes long after this helper has returned.
      button->onClick().AddListener([this, events] { ShowEventPage(events); });
    }
  };
  toggle("Toggles/ToggleEvent", true);
  toggle("Toggles/ToggleResult", false);
  // Brings both pages and both Selected marks into agreement, whatever the layout had active.
  ShowEventPage(true);
  (void)UniEvent::AddListener<>(GameEventType::DailyAdDiamondUpdate,
                                Callback<>::Bind<&HallStandaloneEventPage::SetRedPoint>(this));
}

// Unbinds the same method and object that the constructor bound, so the event can't reach a
// destroyed page.
HallStandaloneEventPage::~HallStandaloneEventPage() {
  (void)UniEvent::RemoveListener<>(GameEventType::DailyAdDiamondUpdate,
                                   Callback<>::Bind<&HallStandaloneEventPage::SetRedPoint>(this));
}

void HallStandaloneEventPage::GameStart(EGameStartType startType) {
  if (_daily) _daily->Refresh();
  if (_freeDiamonds) _freeDiamonds->Refresh();
  // Sets the red point on every start, without waiting for the next update event.
  SetRedPoint();
  if (_leaderboard) _leaderboard->GameStart(startType);
}

// Switches the four objects as opposite pairs, so one page and its mark show while the other pair
// is hidden. A path that isn't found is skipped.
void HallStandaloneEventPage::ShowEventPage(bool events) {
  Platform::SceneObject* results = _results.Get();
  if (results == nullptr) return;
  const auto show = [results](const char* path, bool visible) {
    if (Platform::SceneObject* found = results->Find(path)) found->SetActive(visible);
  };
  show("EventView", events);
  show("Toggles/ToggleEvent/Selected", events);
  show("GameView", !events);
  show("Toggles/ToggleResult/Selected", !events);
}

void HallStandaloneEventPage::SetRedPoint() {
  // Reports under this page's own id, so the tab can tell this state from that of its other
  // children.
  if (_tabRedPoint != nullptr) _tabRedPoint->PointTipChange(_redPointId, DailyAdDiamondSystem::Instance().IsFree());
}

}  // namespace Hall
