#pragma once
// The level-up dialog (panel 109, "UILevelUp" in the hall package): the new
// level and the diamonds the levels gained are worth (20 each). Claim closes
// it and starts the claim (LevelUpClaim); its close action runs once the
// claim is over, so what follows the dialog waits for the diamonds.

#include <functional>
#include <memory>

#include "framework/ui/base_panel.h"
#include "framework/ui/ui_pop_visible_animation.h"

namespace Hall {

class LevelUpClaim;

class UILevelUpPanel final : public ClientFramework::BasePanel {
 public:
  static constexpr const char* kLocation = "UILevelUp";
  UILevelUpPanel();

  int levelUpRewards = 0;
  std::function<void()> CloseCall;
  ClientFramework::UIPopVisibleAnimation visibleAnimation;

  void SetData(int oldLevel, int newLevel, std::function<void()> call);
  void ClickClaim();
  int NewLevel() const { return _newLevel; }

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  void RewardReport();
  void DoCloseCall();
  int _newLevel = 1;
  std::shared_ptr<LevelUpClaim> _claim;
};

}  // namespace Hall
