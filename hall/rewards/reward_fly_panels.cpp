/*
 * Connects the reward flight to the panel manager, opening the credits, diamond and top bar panels
 * by type. Both flights go through one Show template, which passes the amount and callback to the
 * opened panel. If no panel can fly the amount, the callback runs straight away, so a caller that
 * chains flights moves on to its next step.
 */
#include "hall/rewards/reward_fly_panels.h"

#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_type.h"
#include "hall/rewards/assets_fly_panel.h"
#include "hall/rewards/ui_hall_top_last_panel.h"
#include "platform/core/log.h"

namespace Hall {

namespace {

using ClientFramework::UIManager;
using ClientFramework::UIType;

class ManagerRewardFlyPanels final : public IRewardFlyPanels {
 public:
  void ShowCreditsFly(int amount, std::function<void()> close) override {
    Show<UICreditsFlyPanel>(UIType::UICreditsFly, amount, std::move(close));
  }
  void ShowDiamondFly(int amount, std::function<void()> close) override {
    Show<UIDiamondFlyPanel>(UIType::UIDiamondFly, amount, std::move(close));
  }
  void ShowTopLast() override {
    if (UIManager::HasInstance()) (void)UIManager::Instance()->ShowUI<UIHallTopLastPanel>(UIType::UIHallTopLast);
  }
  void CloseTopLast() override {
    if (UIManager::HasInstance()) UIManager::Instance()->Close(UIType::UIHallTopLast);
  }
  bool IsTopLastShowing() const override {
    return UIManager::HasInstance() && UIManager::Instance()->IsShowing(UIType::UIHallTopLast);
  }

 private:
  // Panel must be the class registered for type, so each caller names the two as a pair.
  template <class Panel>
  static void Show(UIType type, int amount, std::function<void()> close) {
    Panel* panel = UIManager::HasInstance() ? UIManager::Instance()->ShowUI<Panel>(type) : nullptr;
    // A panel that was returned but is not showing counts as none, because the callback would then
    // depend on a flight nobody sees.
    if (panel == nullptr || !panel->IsShowing()) {
      Platform::Log::Warning("[RewardFly]", "no flight panel ", static_cast<int>(type), ": the amount is not flown");
      if (close) close();
      return;
    }
    panel->AssetsShow(amount, std::move(close));
  }
};

}  // namespace

IRewardFlyPanels& IRewardFlyPanels::Fallback() {
  static ManagerRewardFlyPanels panels;
  return panels;
}

}  // namespace Hall
