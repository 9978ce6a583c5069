/*
 * Animates a gained amount as items that grow in at their layout positions and then move to a
 * counter or stay put. StartFlight keeps the flight's settings, queues the callback and schedules
 * the waves; StartItem chains two timed steps that draw through Place and end in Arrive. When the
 * highest index arrives, the panel closes and the queued callbacks run. The timed steps capture
 * the panel and read _flight, so their handles are collected in _routines for OnDestory to stop.
 */
#include "hall/rewards/assets_fly_panel.h"

#include <algorithm>

#include "framework/routine_utils.h"
#include "framework/uni_event.h"
#include "hall/boot/game_assets.h"
#include "hall/sound/sound_manager.h"
#include "hall/text/number_expand.h"
#include "platform/core/ease.h"
#include "platform/core/log.h"
#include "platform/ui/text.h"

namespace Hall {

namespace {
using ClientFramework::RoutineUtils;
constexpr const char* kTag = "[AssetsFly]";
}  // namespace

// The base sets the package and layer, and each subclass adds its location. Only the pointer to
// the sound name is kept, so the string must outlive the panel, as a literal does.
AssetsFlyPanel::AssetsFlyPanel(ClientFramework::UIType type, ClientFramework::GameEventType counterEvent,
                               const char* sound)
    : _type(type), _counterEvent(counterEvent), _sound(sound) {
  uiCfg.package = GameAssets::Package_Hall();
  uiCfg.uiLayer = ClientFramework::UILayer::TipLayer;
}

void AssetsFlyPanel::OnCreate() {
  // A missing item still gets an empty reference and a zero home, so an index means the same item
  // in _items and _homes.
  for (int i = 0; i < MostItems; ++i) {
    Platform::SceneObject* item = GetChildGo("Content/Items/Item" + std::to_string(i));
    _items.emplace_back(item != nullptr ? Platform::Ref<Platform::SceneObject>(*item)
                                        : Platform::Ref<Platform::SceneObject>());
    _homes.push_back(item != nullptr ? item->transform().anchoredPosition() : Platform::Vector2{});
  }
  if (Platform::SceneObject* target = GetChildGo("Content/Target")) _target = *target;
}

void AssetsFlyPanel::AssetsShow(int amount, std::function<void()> call) {
  StartFlight(amount, std::move(call), NormalFlight());
}

void AssetsFlyPanel::StartFlight(int amount, std::function<void()> call, const Flight& flight) {
  if (call) closeCall.push_back(std::move(call));
  if (_flying) return;  // the running flight's end runs it
  _flight = flight;
  // At least one item keeps length - 1 a valid last index; the upper bound keeps indexes within
  // the MostItems slots.
  _flight.length = std::clamp(flight.length, 1, MostItems);
  RoutineUtils* routines = RoutineUtils::Instance();
  if (routines == nullptr) {
    Platform::Log::Error(kTag, "no tick utility: nothing flies");
    Arrive(_flight.length - 1);
    return;
  }
  _flying = true;
  _arrived = 0;
  _valuesText = AmountText(amount);
  if (auto* values = GetChild<Platform::Text>("Content/Values")) values->SetText(_valuesText);
  // Hides all the slots, not just this flight's, so a five-item flight does not leave the sixth on
  // screen.
  for (int i = 0; i < MostItems; ++i) {
    if (Platform::SceneObject* item = i < static_cast<int>(_items.size()) ? _items[i].Get() : nullptr)
      item->SetActive(false);
  }
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayHallSound(_sound);
  // Rounds up: six items, three at a time, give (6 + 3 - 1) / 3 = 2 waves.
  const int waves = (_flight.length + _flight.itemsPerWave - 1) / _flight.itemsPerWave;
  _routines.clear();
  _routines.push_back(routines->DelayFrameLoopWithoutFirst(waves, _flight.framesApart, [this](int wave) {
    // With three per wave, wave 1 starts items 3 to 5; the min cuts short a last wave that is not
    // full.
    for (int i = wave * _flight.itemsPerWave; i < std::min(_flight.length, (wave + 1) * _flight.itemsPerWave); ++i)
      StartItem(i);
  }));
}

void AssetsFlyPanel::OnDestory() {
  if (RoutineUtils* routines = RoutineUtils::Instance()) {
    for (const auto handle : _routines) (void)routines->Stop(handle);
  }
  _routines.clear();
  _flying = false;
}

void AssetsFlyPanel::Place(int index, float scale, float travelled) {
  Platform::SceneObject* item = index < static_cast<int>(_items.size()) ? _items[index].Get() : nullptr;
  if (item == nullptr) return;
  item->SetActive(true);
  item->transform().SetLocalScale({scale, scale, 1.0f});
  // Without travel or a target the end point stays the home, so the interpolation below leaves the
  // item where it is.
  Platform::Vector2 to = _homes[index];
  if (_flight.travel) {
    if (const Platform::SceneObject* target = _target.Get()) to = target->transform().anchoredPosition();
  }
  const Platform::Vector2 from = _homes[index];
  // The quadratic ease starts slowly: halfway through the time t is 0.25, so an item going from x
  // 0 to x 200 is at 50.
  const float t = Platform::Evaluate(Platform::Ease::InQuad, travelled);
  item->transform().SetAnchoredPosition({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
}

void AssetsFlyPanel::StartItem(int index) {
  RoutineUtils* routines = RoutineUtils::Instance();
  if (routines == nullptr) return;
  // Resets the item to zero size at its home, since an earlier flight may have left it at the
  // target.
  Place(index, 0.0f, 0.0f);
  // An item takes 0.25 + 0.45 = 0.70 s when it travels and 0.25 + 0.3 = 0.55 s in place.
  const double second = _flight.travel ? MoveSeconds : HoldSeconds;
  _routines.push_back(routines->LerpToTarget(
      0.0f, 1.0f, static_cast<float>(ScaleSeconds), [this, index](float scale) { Place(index, scale, 0.0f); },
      [this, index, second] {
        RoutineUtils* later = RoutineUtils::Instance();
        if (later == nullptr) return;
        // In place, the second step serves only as a timer: Place keeps getting 0 for the distance
        // travelled until Arrive.
        _routines.push_back(later->LerpToTarget(
            0.0f, 1.0f, static_cast<float>(second),
            [this, index](float travelled) { Place(index, 1.0f, _flight.travel ? travelled : 0.0f); },
            [this, index] { Arrive(index); }));
      }));
}

void AssetsFlyPanel::Arrive(int index) {
  ++_arrived;
  if (index == 0) ClientFramework::UniEvent::Run<bool>(_counterEvent, true);
  if (Platform::SceneObject* item = index < static_cast<int>(_items.size()) ? _items[index].Get() : nullptr)
    item->SetActive(false);
  // The end hangs on the highest index, not on the _arrived count.
  if (index != _flight.length - 1) return;
  // Cleared before the callbacks run, so one of them can start a new flight instead of merely
  // joining the queue.
  _flying = false;
  Close();
  // The callbacks run from a local list, because one that starts a flight adds to closeCall during
  // the loop.
  std::vector<std::function<void()>> calls = std::move(closeCall);
  closeCall.clear();
  for (auto& call : calls) call();
}

UICreditsFlyPanel::UICreditsFlyPanel()
    : AssetsFlyPanel(ClientFramework::UIType::UICreditsFly, ClientFramework::GameEventType::UpdateUserCreditsUI,
                     "audio_creditsappear") {
  uiCfg.location = kLocation;
}

std::string UICreditsFlyPanel::AmountText(int amount) const { return NumberExpand::ToCredits(amount); }

UIDiamondFlyPanel::UIDiamondFlyPanel()
    : AssetsFlyPanel(ClientFramework::UIType::UIDiamondFly, ClientFramework::GameEventType::UpdateUserDiamondUI,
                     "audio_diamondsappear") {
  uiCfg.location = kLocation;
}

void UIDiamondFlyPanel::AssetsShowInSitu(int amount, std::function<void()> call) {
  // Five items, one per wave, four frames apart, held in place.
  StartFlight(amount, std::move(call), {InSituLength, 1, 4, false});
}

}  // namespace Hall
