/*
 * Moves the event entrance icons into the slots of a layout chosen by their number. The
 * constructor subscribes to the sort event and the destructor removes the same binding, so the
 * event cannot reach a destroyed object. Each event fetches the current entrances and passes them
 * through SetEntrances, the method the lobby can also call directly.
 */
#include "hall/lobby/hall_lobby_top_ui_entrance.h"

#include <algorithm>
#include <string>

#include "framework/event_ids_game.h"
#include "framework/uni_event.h"
#include "hall/hallscene/hall_services.h"
#include "platform/core/log.h"

namespace Hall {

namespace {
using ClientFramework::Callback;
using ClientFramework::GameEventType;
using ClientFramework::UniEvent;
constexpr const char* kTag = "HallLobbyTopUIEntrance";
}  // namespace

HallLobbyTopUIEntrance::HallLobbyTopUIEntrance(Platform::SceneObject& top) : _top(top) {
  (void)UniEvent::AddListener<>(GameEventType::GameActivityEntranceSort,
                                Callback<>::Bind<&HallLobbyTopUIEntrance::HandleGameActivityEntranceSort>(this));
}

HallLobbyTopUIEntrance::~HallLobbyTopUIEntrance() {
  (void)UniEvent::RemoveListener<>(GameEventType::GameActivityEntranceSort,
                                   Callback<>::Bind<&HallLobbyTopUIEntrance::HandleGameActivityEntranceSort>(this));
}

// Two icons still get the 4-slot layout, with two slots left empty, and ten get the 8-slot one.
int HallLobbyTopUIEntrance::SlotsFor(int validEntrances) { return std::clamp(validEntrances, MIN, MAX); }

void HallLobbyTopUIEntrance::HandleGameActivityEntranceSort() { (void)SetEntrances(GameActivities::Get().GetAllEntrance()); }

int HallLobbyTopUIEntrance::SetEntrances(const std::vector<Platform::SceneObject*>& entrances) {
  const int valid = static_cast<int>(std::count_if(entrances.begin(), entrances.end(),
                                                   [](const Platform::SceneObject* icon) { return icon != nullptr; }));
  const int slots = SlotsFor(valid);
  const std::string layoutName = "Content" + std::to_string(slots);
  Platform::SceneObject* layout = _top.Find(layoutName);
  if (layout == nullptr) {
    Platform::Log::Error(kTag, "no layout \"", layoutName, "\" under the entrance row");
    return slots;
  }
  int slot = 0;
  for (Platform::SceneObject* icon : entrances) {
    // A null entry uses up no slot: icon, null, icon fills slots 0 and 1.
    if (icon == nullptr) continue;
    if (slot >= slots) break;
    Platform::SceneObject* target = layout->Find(std::to_string(slot));
    // The count moves on before the check, so a missing slot object leaves only its own icon
    // unplaced and the next icon goes to the next slot. The log therefore names slot - 1.
    ++slot;
    if (target == nullptr) {
      Platform::Log::Error(kTag, "no slot ", slot - 1, " in \"", layoutName, "\"");
      continue;
    }
    icon->SetParent(target, false);
    // The local pose is reset after the change of parent, so that no offset, turn or scale from
    // the icon's earlier place remains.
    Platform::RectTransform& place = icon->transform();
    place.SetLocalPosition({0.0f, 0.0f, 0.0f});
    place.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    place.SetLocalScale({1.0f, 1.0f, 1.0f});
  }
  return slots;
}

}  // namespace Hall
