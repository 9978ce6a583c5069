/*
 * Shows the club-unlock tip, whose OK button closes it and then runs closeCall.
 */
#include "hall/rewards/ui_unlock_club_tip_panel.h"

#include "hall/boot/game_assets.h"
#include "platform/ui/button.h"

namespace Hall {

UIUnlockClubTipPanel::UIUnlockClubTipPanel() {
  uiCfg.package = GameAssets::Package_Hall();
  uiCfg.location = kLocation;
  uiCfg.uiLayer = ClientFramework::UILayer::PopLayer;
}

void UIUnlockClubTipPanel::OnCreate() {
  if (auto* ok = GetChild<Platform::Button>("Content/OkBtn")) ok->onClick().AddListener([this] { ClickClose(); });
}

void UIUnlockClubTipPanel::ClickClose() {
  // Closes first, so the callback runs with the tip already dismissed.
  Close();
  if (auto call = std::move(closeCall)) call();
}

}  // namespace Hall
