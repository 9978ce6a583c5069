/*
 * Shows the new level with its diamond reward and turns the claim button into a LevelUpClaim.
 * SetData must come before the click, as it sets both the reward that is reported and the callback
 * that runs when the claim ends.
 */
#include "hall/rewards/ui_level_up_panel.h"

#include <string>

#include "hall/boot/game_assets.h"
#include "hall/rewards/level_up_claim.h"
#include "hall/zone/game_zone.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

namespace Hall {

UILevelUpPanel::UILevelUpPanel() {
  uiCfg.package = GameAssets::Package_Hall();
  uiCfg.location = kLocation;
  uiCfg.uiLayer = ClientFramework::UILayer::PopLayer;
}

void UILevelUpPanel::OnCreate() {
  if (auto* claim = GetChild<Platform::Button>("Content/ClaimBtn")) claim->onClick().AddListener([this] { ClickClaim(); });
  visibleAnimation.UIInit(GetChild<Platform::Graphic>("Mask"), GetChildGo("Content"));
}

void UILevelUpPanel::OnShow() { visibleAnimation.ShowAnimation(); }

void UILevelUpPanel::SetData(int oldLevel, int newLevel, std::function<void()> call) {
  CloseCall = std::move(call);
  _newLevel = newLevel;
  // Pays for each level gained: at 20 diamonds a level, going from 4 to 6 shows 40.
  levelUpRewards = (newLevel - oldLevel) * GameZone::LevelUpRewardDiamonds;
  if (auto* level = GetChild<Platform::Text>("Content/Level")) level->SetText(std::to_string(newLevel));
  if (auto* rewards = GetChild<Platform::Text>("Content/Rewards")) rewards->SetText(std::to_string(levelUpRewards));
}

void UILevelUpPanel::ClickClaim() {
  if (_claim) return;  // one claim per dialog
  Close();
  RewardReport();
}

void UILevelUpPanel::RewardReport() {
  // The callback captures the panel itself, so the object has to stay alive after Close until the
  // claim is over.
  _claim = LevelUpClaim::Start(levelUpRewards, [this] { DoCloseCall(); });
}

void UILevelUpPanel::DoCloseCall() {
  // Released before the callback, so a dialog shown again from there accepts a new click.
  _claim.reset();
  if (auto call = std::move(CloseCall)) call();
}

}  // namespace Hall
