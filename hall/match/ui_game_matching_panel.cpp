/*
 * Plays the arrival of opponents from a schedule: the times and seats are all drawn at once when
 * the record comes, and each frame then reveals whoever has fallen due. Open resets the screen and
 * comes before SetRecord, which starts the clock but hides no seats. The opponents, times and
 * seats run in parallel by index, and _shown is the index of the next one to appear.
 */
#include "hall/match/ui_game_matching_panel.h"

#include <algorithm>

#include "framework/event_ids_game.h"
#include "framework/uni_event.h"
#include "hall/boot/game_assets.h"
#include "hall/match/matching_random.h"
#include "hall/userdata/user_info.h"
#include "platform/ui/text.h"

namespace Hall {

namespace {

constexpr float kGlobeDegreesPerSecond = 90.0f;

void SetLabel(Platform::SceneObject* object, std::string text) {
  if (object == nullptr) return;
  if (auto* label = object->GetComponent<Platform::Text>()) label->SetText(std::move(text));
}

}  // namespace

UIGameMatchingPanel::UIGameMatchingPanel() {
  uiCfg.package = GameAssets::Package_Hall();
  uiCfg.location = kLocation;
  uiCfg.uiLayer = ClientFramework::UILayer::PopLayer;
}

std::string UIGameMatchingPanel::CountText(int shown, int playerCount) {
  return std::to_string(shown) + "/" + std::to_string(playerCount) + " Players";
}

void UIGameMatchingPanel::OnCreate() {}

// _running stays false until SetRecord, so the globe turns but nobody appears while the record is
// awaited. The count starts at 1 for the player.
void UIGameMatchingPanel::Open(int playerCount) {
  _playerCount = playerCount;
  _opponents.clear();
  _times.clear();
  _seats.clear();
  _running = false;
  ShowCount(1);
  SetLabel(GetChildGo("Self/Name"), UserInfo::Instance().UserName());
  for (int seat = 0; seat < kPresetSeats; ++seat)
    if (Platform::SceneObject* object = GetChildGo("Seats/Seat" + std::to_string(seat))) object->SetActive(false);
}

void UIGameMatchingPanel::SetRecord(int playerCount, const std::vector<GameMessage::MSGGamePlayerData>& players) {
  _playerCount = playerCount;
  const int self = UserInfo::Instance().UserId();
  _opponents.clear();
  for (const auto& player : players)
    if (player.uid != self) _opponents.push_back(player);
  // Opponents past the fifth get no seat and are dropped, while the total in the count label still
  // comes from playerCount.
  const int count = std::min(static_cast<int>(_opponents.size()), kPresetSeats);
  _opponents.resize(static_cast<std::size_t>(count));
  MatchingRandom& random = MatchingRandom::Instance();
  // One r serves the whole schedule: at 0.5 the last opponent can appear as late as 3.5 s, at 1.0
  // no later than 3.0 s, which leaves at least half a second before the wait ends.
  const double r = random.Range(0.5, 1.0);
  _times.clear();
  for (int i = 0; i < count; ++i) _times.push_back(random.Range(0.0, WaitTime - r));
  std::sort(_times.begin(), _times.end());
  // Each pick is taken out of the free list, so no two opponents share a seat. A fifth opponent
  // picks from a single seat, where RangeInt returns 0.
  std::vector<int> free(kPresetSeats);
  for (int seat = 0; seat < kPresetSeats; ++seat) free[static_cast<std::size_t>(seat)] = seat;
  _seats.clear();
  for (int i = 0; i < count; ++i) {
    const int pick = random.RangeInt(0, static_cast<int>(free.size()) - 1);
    _seats.push_back(free[static_cast<std::size_t>(pick)]);
    free.erase(free.begin() + pick);
  }
  _shown = 0;
  _arrivedAt = Platform::Time::NowMicros();
  _running = true;
}

void UIGameMatchingPanel::OnUpdate() {
  if (Platform::SceneObject* globe = GetChildGo("Globe")) {
    Platform::Vector3 angles = globe->transform().localEulerAngles();
    angles.z += kGlobeDegreesPerSecond * Platform::Time::deltaTime();
    globe->transform().SetLocalEulerAngles(angles);
  }
  if (!_running) return;
  const Platform::Micros elapsed = Platform::Time::NowMicros() - _arrivedAt;
  if (elapsed >= Platform::SecondsToMicros(WaitTime)) {
    // Cleared before the event is raised, so one record raises it once.
    _running = false;
    ClientFramework::UniEvent::Run<>(ClientFramework::GameEventType::GameMatchUIReady);
    return;
  }
  // A loop, so a slow frame reveals everyone whose time has passed; as the times are sorted, it
  // can stop at the first one not yet due.
  while (_shown < static_cast<int>(_times.size()) &&
         elapsed >= Platform::SecondsToMicros(_times[static_cast<std::size_t>(_shown)])) {
    const std::size_t at = static_cast<std::size_t>(_shown);
    if (Platform::SceneObject* seat = GetChildGo("Seats/Seat" + std::to_string(_seats[at]))) {
      seat->SetActive(true);
      SetLabel(seat->Find("Name"), std::string(GameMessage::TextOf(_opponents[at].userName)));
    }
    ++_shown;
    ShowCount(_shown + 1);
  }
}

void UIGameMatchingPanel::ShowCount(int shown) { SetLabel(GetChildGo("Count"), CountText(shown, _playerCount)); }

std::string UIGameMatchingPanel::CountShown() const {
  Platform::SceneObject* count = GetChildGo("Count");
  auto* label = count != nullptr ? count->GetComponent<Platform::Text>() : nullptr;
  return label != nullptr ? label->text() : std::string();
}

}  // namespace Hall
