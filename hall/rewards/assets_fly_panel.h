#pragma once
// What the credits and diamond flights share: the gained amount fades in,
// its sound plays, and the items start in waves a few frames apart; each
// grows in over 0.25 s and then travels to the counter (or, in place, holds
// where it appeared). The first item's arrival starts the counter counting
// (its event with lerp true); the last one's closes the panel and runs
// every queued closeCall.
//
// Items are "Content/Items/Item0".. in the layout, the target
// "Content/Target" and the amount "Content/Values"; the timing runs on the
// tick utility whether or not the layout has them.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/event_ids.h"
#include "framework/ui/base_panel.h"
#include "framework/ui/ui_type.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/scene_object.h"

namespace Hall {

class AssetsFlyPanel : public ClientFramework::BasePanel {
 public:
  static constexpr double ScaleSeconds = 0.25;
  static constexpr double MoveSeconds = 0.45;
  static constexpr double HoldSeconds = 0.3;
  static constexpr int MostItems = 6;

  std::vector<std::function<void()>> closeCall;

  // Flies `amount`; `call` joins closeCall.
  void AssetsShow(int amount, std::function<void()> call);
  // Items that have arrived in the running flight.
  int ArrivedItems() const { return _arrived; }
  const std::string& ValuesText() const { return _valuesText; }
  bool IsFlying() const { return _flying; }

 protected:
  struct Flight {
    int length;        // items
    int itemsPerWave;  // items that start together
    int framesApart;   // frames between waves
    bool travel;       // to the target, or held in place
  };
  AssetsFlyPanel(ClientFramework::UIType type, ClientFramework::GameEventType counterEvent, const char* sound);
  void StartFlight(int amount, std::function<void()> call, const Flight& flight);
  virtual std::string AmountText(int amount) const = 0;
  virtual Flight NormalFlight() const = 0;

  void OnCreate() override;
  // A panel destroyed mid-flight stops its items first.
  void OnDestory() override;

 private:
  void StartItem(int index);
  void Arrive(int index);
  void Place(int index, float scale, float travelled);

  ClientFramework::UIType _type;
  ClientFramework::GameEventType _counterEvent;
  const char* _sound;
  Flight _flight{MostItems, 1, 3, true};
  std::vector<Platform::Ref<Platform::SceneObject>> _items;
  std::vector<Platform::Vector2> _homes;
  Platform::Ref<Platform::SceneObject> _target;
  std::string _valuesText;
  std::vector<std::uint64_t> _routines;
  int _arrived = 0;
  bool _flying = false;
};

// 168: coins, one every three frames, to the credits counter.
class UICreditsFlyPanel final : public AssetsFlyPanel {
 public:
  static constexpr const char* kLocation = "UICreditsFly";
  static constexpr int Length = 6;
  UICreditsFlyPanel();

 protected:
  std::string AmountText(int amount) const override;
  Flight NormalFlight() const override { return {Length, 1, 3, true}; }
};

// 167: diamonds in two waves of three to the diamond counter, or five that
// pop up where they are (AssetsShowInSitu).
class UIDiamondFlyPanel final : public AssetsFlyPanel {
 public:
  static constexpr const char* kLocation = "UIDiamondFly";
  static constexpr int FlyLength = 6;
  static constexpr int FlyLengthHalf = 3;
  static constexpr int InSituLength = 5;
  UIDiamondFlyPanel();

  void AssetsShowInSitu(int amount, std::function<void()> call);

 protected:
  std::string AmountText(int amount) const override { return std::to_string(amount); }
  Flight NormalFlight() const override { return {FlyLength, FlyLengthHalf, 6, true}; }
};

}  // namespace Hall
