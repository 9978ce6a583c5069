/*
 * Plays a reward as a fixed chain: credits, then diamonds, then experience, then the queued
 * callbacks. The SetReward overloads reduce their input to plain amounts and end in the private
 * one that starts the chain. Each step without an amount passes straight to the next, and
 * FlyCompleted ends the run. One flight runs at a time; a reward that arrives meanwhile adds only
 * its callback, which runs when the current flight ends.
 */
#include "hall/rewards/user_assets_reward_fly_system.h"

#include "framework/event_ids.h"
#include "framework/routine_utils.h"
#include "framework/uni_event.h"
#include "hall/rewards/reward_fly_panels.h"
#include "hall/zone/game_zone.h"

namespace Hall {

namespace {
using ClientFramework::GameEventType;
using ClientFramework::UniEvent;
}  // namespace

UserAssetsRewardFlySystem& UserAssetsRewardFlySystem::Instance() {
  static UserAssetsRewardFlySystem system;
  return system;
}

void UserAssetsRewardFlySystem::Install() { RewardFly::Install(&Instance()); }

void UserAssetsRewardFlySystem::SetReward(int creditsT, int creditsF, int diamond, int exp, Call call, bool run) {
  // Checked before isFlying, so an empty reward runs its callback at once even during another
  // flight.
  if (creditsT <= 0 && creditsF <= 0 && diamond <= 0 && exp <= 0) {
    if (call) call();
    return;
  }
  // Both kinds of credits fly as one sum: 300 and 200 show as 500.
  SetReward(creditsT + creditsF, diamond, exp, std::move(call), run);
}

void UserAssetsRewardFlySystem::SetReward(int creditsT, int creditsF, int diamond, int experience,
                                          bool roundOverContinue, std::function<void()> onEnd) {
  SetReward(creditsT, creditsF, diamond, experience, std::move(onEnd), roundOverContinue);
}

void UserAssetsRewardFlySystem::SetReward(const std::vector<GameMessage::MSGUnit>& units, Call call, bool run) {
  ConvertedAssets assets;
  (void)GameZone::ConvertAssets(&units, assets);
  SetReward(assets.creditsT, assets.creditsF, assets.diamond, assets.exp, std::move(call), run);
}

void UserAssetsRewardFlySystem::SetReward(const std::string& rewardJson, Call call, bool run) {
  ConvertedAssets assets;
  (void)GameZone::GetDetailReward(rewardJson, assets);
  SetReward(assets.creditsT, assets.creditsF, assets.diamond, assets.exp, std::move(call), run);
}

void UserAssetsRewardFlySystem::SetReward(int creditsAll, int diamond, int exp, Call call, bool run) {
  if (isFlying) {
    if (call) completedCall.push_back(std::move(call));
    return;
  }
  completedCall.clear();
  if (call) completedCall.push_back(std::move(call));
  // Set before any panel opens: with no panel to show, the whole chain can finish inside Fly, and
  // setting the flag afterwards would leave it on.
  isFlying = true;
  IRewardFlyPanels& panels = RewardFlyPanels::Get();
  // Remembers whether this flight opened the bar, so FlyCompleted leaves alone one that was
  // already showing.
  _openedTopLast = GameZone::InHall() && GameZone::UseHallTopLastPanel && !panels.IsTopLastShowing();
  if (_openedTopLast) panels.ShowTopLast();
  Fly(creditsAll, diamond, exp, run);
}

void UserAssetsRewardFlySystem::Fly(int creditsAll, int diamond, int exp, bool run) {
  if (creditsAll <= 0) {
    DiamondFly(diamond, exp, run);
    return;
  }
  RewardFlyPanels::Get().ShowCreditsFly(creditsAll, [this, diamond, exp, run] { DiamondFly(diamond, exp, run); });
}

void UserAssetsRewardFlySystem::DiamondFly(int diamond, int exp, bool run) {
  if (diamond <= 0) {
    ExpFly(exp, run);
    return;
  }
  RewardFlyPanels::Get().ShowDiamondFly(diamond, [this, exp, run] { ExpFly(exp, run); });
}

void UserAssetsRewardFlySystem::ExpFly(int exp, bool run) {
  if (exp > 0 && GameZone::InHall()) {
    // The bar fills with animation, and the flight counts as over only after ExpFlySeconds;
    // without the tick utility it completes at once.
    UniEvent::Run<bool, bool>(GameEventType::UpdateUserExpUI, true, run);
    if (ClientFramework::RoutineUtils* routines = ClientFramework::RoutineUtils::Instance()) {
      (void)routines->Delay(ExpFlySeconds, [this] { FlyCompleted(); });
      return;
    }
  } else if (exp <= 0 && run) {
    // With no experience gained there is nothing to animate, but the event still goes out to carry
    // the run flag.
    UniEvent::Run<bool, bool>(GameEventType::UpdateUserExpUI, false, true);
  }
  FlyCompleted();
}

void UserAssetsRewardFlySystem::FlyCompleted() {
  if (_openedTopLast) RewardFlyPanels::Get().CloseTopLast();
  _openedTopLast = false;
  isFlying = false;
  // The flag is already clear and the list moved out, so a callback may start the next reward
  // without disturbing this loop.
  std::vector<Call> calls = std::move(completedCall);
  completedCall.clear();
  for (Call& call : calls) call();
}

// Drops the waiting callbacks without running them.
void UserAssetsRewardFlySystem::Reset() {
  isFlying = false;
  completedCall.clear();
  _openedTopLast = false;
}

}  // namespace Hall
