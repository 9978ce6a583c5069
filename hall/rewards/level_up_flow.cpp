/*
 * Leads from the level-up dialog to the end of the round by passing a callback from one dialog to
 * the next. ShowLevelUp hands the dialog a callback into HandleUILevelUpClose, which either opens
 * the club tip first or goes straight to ContinueRound. The run flag travels by value through
 * these callbacks, since the dialogs close long after the calls that opened them have returned. A
 * dialog that cannot open runs its callback at once, so the chain still reaches its end.
 */
#include "hall/rewards/level_up_flow.h"

#include "framework/event_ids.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_type.h"
#include "framework/uni_event.h"
#include "hall/rewards/reward_display_links.h"
#include "hall/rewards/ui_level_up_panel.h"
#include "hall/rewards/ui_unlock_club_tip_panel.h"
#include "hall/userdata/user_info.h"
#include "hall/zone/game_zone.h"
#include "platform/core/log.h"

namespace Hall {

namespace {

constexpr const char* kTag = "[LevelUp]";

class PanelLevelUpDialogs final : public ILevelUpDialogs {
 public:
  void ShowLevelUp(int oldLevel, int newLevel, std::function<void()> close) override {
    using ClientFramework::UIManager;
    auto* panel = UIManager::HasInstance()
                      ? UIManager::Instance()->ShowUI<UILevelUpPanel>(ClientFramework::UIType::UILevelUp)
                      : nullptr;
    if (panel == nullptr) {
      Platform::Log::Warning(kTag, "no level-up dialog to show; the level ", newLevel, " is claimed later");
      if (close) close();
      return;
    }
    // The callback goes to the panel, which runs it once its claim is over, not when the dialog
    // disappears.
    panel->SetData(oldLevel, newLevel, std::move(close));
  }
  void ShowClubUnlockTip(std::function<void()> close) override {
    using ClientFramework::UIManager;
    auto* panel = UIManager::HasInstance()
                      ? UIManager::Instance()->ShowUI<UIUnlockClubTipPanel>(ClientFramework::UIType::UIUnlockClubTip)
                      : nullptr;
    if (panel == nullptr) {
      if (close) close();
      return;
    }
    // Assignment replaces a callback the panel still held from an earlier showing.
    panel->closeCall = std::move(close);
  }
};

void ContinueRound(bool run) {
  if (run) ClientFramework::UniEvent::Run<int>(ClientFramework::GameEventType::GameRoundOverContinue, 2);
}

}  // namespace

ILevelUpDialogs& ILevelUpDialogs::Fallback() {
  static PanelLevelUpDialogs dialogs;
  return dialogs;
}

namespace LevelUpFlow {

void ShowLevelUp(int oldLevel, int newLevel, bool run) {
  LevelUpDialogs::Get().ShowLevelUp(oldLevel, newLevel, [run] { HandleUILevelUpClose(run); });
}

void HandleUILevelUpClose(bool run) {
  if (GameZone::DEBUG) {
    Platform::Log::Info(kTag, "HandleUILevelUpClose......  RunGameRoundOverContinueEvent: 【", run ? "True" : "False",
                        "】");
  }
  // Uses the player's current level, not the newLevel the dialog showed. Any other level, higher
  // ones included, skips the tip.
  if (UserInfo::Instance().Level() == GameZone::ClubsUnlockLevel) {
    LevelUpDialogs::Get().ShowClubUnlockTip([run] {
      // The club view is unlocked when the tip closes, before the round goes on.
      RewardDisplayLinks::Get().UnlockClubsView();
      ContinueRound(run);
    });
    return;
  }
  ContinueRound(run);
}

}  // namespace LevelUpFlow

}  // namespace Hall
