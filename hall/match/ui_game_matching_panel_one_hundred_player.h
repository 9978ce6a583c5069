#pragma once
// The matching screen of a race (panel 184): its animation plays once
// while the player count climbs from a random 12-20 to a random 42-100
// over 2.2 s, easing out ("N/100 Players"; the count is only for show).
// The screen is ready when both the animation has ended (spineCompleted)
// and the record has arrived (dataCompleted), in either order; it then
// clears both and raises GameMatchUIReady.

#include <string>

#include "framework/ui/base_panel.h"
#include "platform/core/time.h"

namespace Hall {

class UIGameMatchingPanelOneHundredPlayer final : public ClientFramework::BasePanel {
 public:
  static constexpr const char* kLocation = "UIGameMatchingPanelOneHundredPlayer";
  static constexpr double kCountSeconds = 2.2;
  // How long the panel's animation "animation" runs.
  static constexpr double kAnimationSeconds = 2.5;
  UIGameMatchingPanelOneHundredPlayer();

  static std::string CountText(int count) { return std::to_string(count) + "/100 Players"; }

  void Open();
  void DataCompleted();
  void SpineCompleted();

  bool dataCompleted = false;
  bool spineCompleted = false;
  int CountFrom() const { return _from; }
  int CountTo() const { return _to; }

 protected:
  void OnCreate() override {}
  void OnUpdate() override;

 private:
  void CheckReady();

  int _from = 0;
  int _to = 0;
  Platform::Micros _openedAt = 0;
  bool _animating = false;
};

}  // namespace Hall
