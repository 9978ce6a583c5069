/*
 * Drives the board tile from events: visibility, phase changes, hall scrolling and a tick each
 * second. The tile keeps no board data of its own; it reads phase, lock and countdown from
 * LeaderboardSystem whenever an event arrives. The one thing it remembers is the hall view, which
 * decides whether a finished ranking may open the panel. Clicks go out as an event that
 * LeaderboardSystem answers by fetching the ranking and showing the board.
 */
#include "hall/leaderboard/hall_gift_leaderboard_game_item.h"

#include "framework/event_ids.h"
#include "framework/routine_utils.h"
#include "framework/uni_event.h"
#include "hall/leaderboard/leaderboard_system.h"
#include "hall/zone/game_zone.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Hall {

namespace {

using ClientFramework::Callback;
using ClientFramework::GameEventType;
using ClientFramework::RoutineUtils;
using ClientFramework::UniEvent;

// Held as a std::string because the events and the system's lookups take the kind as one.
const std::string kKind = LeaderboardSystem::kRank;

// A child the layout lacks is skipped.
void SetActive(Platform::SceneObject& item, std::string_view path, bool active) {
  if (Platform::SceneObject* child = item.Find(path)) child->SetActive(active);
}

}  // namespace

// The tile stays hidden until a visibility event says otherwise. The handlers are bound to this
// object's address, so every one added here must be removed in the destructor.
HallGiftLeaderboardGameItem::HallGiftLeaderboardGameItem(Platform::SceneObject& item) : _item(item) {
  _item.SetActive(false);
  DrawLock();
  if (Platform::SceneObject* btn = _item.Find("Btn")) {
    if (auto* button = btn->GetComponent<Platform::Button>()) button->onClick().AddListener([this] { Click(); });
  }
  (void)UniEvent::AddListener<>(GameEventType::LeaderboardUpdateEntranceVisibility,
                                Callback<>::Bind<&HallGiftLeaderboardGameItem::HandleVisibility>(this));
  (void)UniEvent::AddListener<std::string, int>(
      GameEventType::LeaderboardUpdateState,
      Callback<std::string, int>::Bind<&HallGiftLeaderboardGameItem::HandleState>(this));
  (void)UniEvent::AddListener<int>(GameEventType::HallViewScroll,
                                   Callback<int>::Bind<&HallGiftLeaderboardGameItem::HandleViewScroll>(this));
  RoutineUtils::SecondUpdate().Add(Callback<>::Bind<&HallGiftLeaderboardGameItem::OnSecondUpdate>(this));
}

// Each removal names the same event, types and method as its AddListener call; one left out would
// leave a callback to a destroyed tile.
HallGiftLeaderboardGameItem::~HallGiftLeaderboardGameItem() {
  (void)UniEvent::RemoveListener<>(GameEventType::LeaderboardUpdateEntranceVisibility,
                                   Callback<>::Bind<&HallGiftLeaderboardGameItem::HandleVisibility>(this));
  (void)UniEvent::RemoveListener<std::string, int>(
      GameEventType::LeaderboardUpdateState,
      Callback<std::string, int>::Bind<&HallGiftLeaderboardGameItem::HandleState>(this));
  (void)UniEvent::RemoveListener<int>(GameEventType::HallViewScroll,
                                      Callback<int>::Bind<&HallGiftLeaderboardGameItem::HandleViewScroll>(this));
  (void)RoutineUtils::SecondUpdate().Remove(Callback<>::Bind<&HallGiftLeaderboardGameItem::OnSecondUpdate>(this));
}

void HallGiftLeaderboardGameItem::DrawLock() { SetActive(_item, "Lock", !LeaderboardSystem::Instance().IsUnlock(kKind)); }

// The lock is drawn again here because the player's level may have changed since the last event.
void HallGiftLeaderboardGameItem::HandleVisibility() {
  _item.SetActive(LeaderboardSystem::Instance().ShouldShowEntrance(kKind));
  DrawLock();
}

// The event carries the kind and the data type but not the phase, which is read from the system.
// In BILLING the mask shows and the button goes; in PROCESSING the countdown shows; in the other
// phases neither mask nor countdown does.
void HallGiftLeaderboardGameItem::HandleState(std::string kind, int dataType) {
  if (kind != kKind) return;
  LeaderboardSystem& boards = LeaderboardSystem::Instance();
  const ELeaderboardState state = boards.State(kKind);
  SetActive(_item, "Mask", state == ELeaderboardState::BILLING);
  SetActive(_item, "Time", state == ELeaderboardState::PROCESSING);
  SetActive(_item, "Btn", boards.IsUnlock(kKind) && state != ELeaderboardState::BILLING);
  DrawLock();
  // A final ranking that arrives while the player is looking at the gifts view opens the panel at
  // once. The board stores the ranking before raising this event, so CanAutoShow already sees it.
  if (dataType == static_cast<int>(GameMessage::ELeaderboardDataType::FullDetai) &&
      state == ELeaderboardState::COMPLETED && GameZone::InHall() && _currentView == GiftsView)
    (void)boards.CanAutoShow(kKind);
}

void HallGiftLeaderboardGameItem::HandleViewScroll(int view) {
  // Kept for every view, before the early return, because HandleState needs to know when the
  // player has left the gifts view.
  _currentView = view;
  if (view != GiftsView || !_item.activeSelf()) return;
  UniEvent::Run<std::string>(GameEventType::LeaderboardTopThreeRequest, kKind);
  LeaderboardSystem& boards = LeaderboardSystem::Instance();
  // CanFirstShow records the kind as shown when it returns true, so it is asked once and must be
  // followed by the showing. Later visits open the panel just when a final ranking is already
  // held.
  if (boards.CanFirstShow(kKind)) {
    Click();
  } else {
    (void)boards.CanAutoShow(kKind);
  }
}

void HallGiftLeaderboardGameItem::Click() {
  UniEvent::Run<std::string>(GameEventType::LeaderboardEntranceClick, kKind);
}

void HallGiftLeaderboardGameItem::OnSecondUpdate() {
  // Written even while "Time" is hidden, so the text is current when PROCESSING shows it; without
  // a board it is "".
  if (Platform::SceneObject* time = _item.Find("Time")) {
    if (auto* text = time->GetComponent<Platform::Text>())
      text->SetText(LeaderboardSystem::Instance().GetSettlementTimeDisplay(kKind));
  }
}

}  // namespace Hall
