#pragma once
// The top-most copy of the hall's currency bar (panel 165,
// "UIHallTopLast" in the hall package), shown above the other panels for
// a reward flight so the counters stay in sight; its counters animate as
// the top bar's do.

#include <memory>

#include "framework/ui/base_panel.h"
#include "hall/rewards/asset_counter_animation.h"

namespace Hall {

class UIHallTopLastPanel final : public ClientFramework::BasePanel {
 public:
  static constexpr const char* kLocation = "UIHallTopLast";
  UIHallTopLastPanel();

  AssetCounterAnimation* Counters() const { return _counters.get(); }

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnDestory() override;

 private:
  std::unique_ptr<AssetCounterAnimation> _counters;
};

}  // namespace Hall
