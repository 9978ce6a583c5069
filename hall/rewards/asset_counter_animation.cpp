/*
 * Moves the shown credits, diamonds and experience towards the totals in UserInfo whenever an
 * update event arrives. Credits and diamonds share Count; experience has its own path, because its
 * end can open the level-up dialog or raise the continue event. Each counter has one routine
 * handle, 0 when idle, and a new update stops the running routine before it starts another. A
 * level gained has to be stored before the experience update completes, or the dialog waits for
 * the next one.
 */
#include "hall/rewards/asset_counter_animation.h"

#include <cmath>

#include "framework/event_ids.h"
#include "framework/uni_event.h"
#include "hall/rewards/level_up_flow.h"
#include "hall/rewards/reward_display_links.h"
#include "hall/sound/sound_manager.h"
#include "hall/text/number_expand.h"
#include "hall/userdata/user_exp_data.h"
#include "hall/userdata/user_info.h"
#include "hall/zone/game_zone.h"
#include "platform/core/log.h"

namespace Hall {

namespace {

using ClientFramework::Callback;
using ClientFramework::GameEventType;
using ClientFramework::RoutineUtils;
using ClientFramework::UniEvent;

constexpr const char* kTag = "[AssetCounter]";

std::string CreditsText(int hundredths) { return NumberExpand::ToCredits(hundredths); }
std::string PlainText(int value) { return std::to_string(value); }

// Rounds to the nearest integer, so 99.6 shows as 100 where a plain cast would give 99.
int Rounded(double value) { return static_cast<int>(std::lround(value)); }

void Dings() {
  SoundManager* sound = SoundManager::Instance();
  if (sound == nullptr) return;
  sound->PlayHallSound(AssetCounterAnimation::kDingsSound);
  // The setting is read once, when the count starts; changing it later does not stop vibrations
  // already scheduled.
  if (!sound->VibrateEnable) return;
  if (RoutineUtils* routines = RoutineUtils::Instance()) {
    (void)routines->DelayLoopWithoutFirst(AssetCounterAnimation::VibrationCount, AssetCounterAnimation::VibrationSpace,
                                          [](int) {
                                            // Looked up again for each vibration, as the manager
                                            // may be gone by the time the delayed call runs.
                                            if (SoundManager* now = SoundManager::Instance()) now->PlayVibration_Light();
                                          });
  }
}

}  // namespace

// Takes the current totals as the starting point without drawing them. The first animated update
// then counts from these values and not from 0.
AssetCounterAnimation::AssetCounterAnimation(View view, Role role) : _view(std::move(view)), _role(role) {
  const UserInfo& user = UserInfo::Instance();
  _shownCredits = user.Credits_All();
  _shownDiamond = user.Diamond();
  _shownExp = user.Experience();
  Listen(true);
}

AssetCounterAnimation::~AssetCounterAnimation() {
  Listen(false);
  if (RoutineUtils* routines = RoutineUtils::Instance()) {
    // The routines' callbacks write to members of this object, so none may still be running once
    // it is destroyed.
    for (auto handle : {_creditsCount, _diamondCount, _expCount}) {
      if (handle != 0) (void)routines->Stop(handle);
    }
  }
}

void AssetCounterAnimation::Listen(bool on) {
  const auto assets = Callback<>(this, [this] { UpdateAll(); });
  const auto diamond = Callback<bool>(this, [this](bool lerp) { UpdateDiamond(lerp); });
  const auto credits = Callback<bool>(this, [this](bool lerp) { UpdateCredits(lerp); });
  const auto exp = Callback<bool, bool>(this, [this](bool lerp, bool run) { UpdateExp(lerp, run); });
  // Only records the levels. UpdateExpLerpCall uses them once the bar has been filled; a second
  // level-up before then replaces both numbers.
  const auto levelUp = Callback<int, int>(this, [this](int oldLevel, int newLevel) {
    userLevelUp = true;
    userLevelUpOld = oldLevel;
    userLevelUpNew = newLevel;
  });
  if (on) {
    (void)UniEvent::AddListener<>(GameEventType::UpdateUserAssetsUI, assets);
    (void)UniEvent::AddListener<bool>(GameEventType::UpdateUserDiamondUI, diamond);
    (void)UniEvent::AddListener<bool>(GameEventType::UpdateUserCreditsUI, credits);
    (void)UniEvent::AddListener<bool, bool>(GameEventType::UpdateUserExpUI, exp);
    // A mirror needs no pending level, because UpdateExpLerpCall returns for it before reading
    // one.
    if (_role == Role::Main) (void)UniEvent::AddListener<int, int>(GameEventType::UserLevelUp, levelUp);
  } else {
    (void)UniEvent::RemoveListener<>(GameEventType::UpdateUserAssetsUI, assets);
    (void)UniEvent::RemoveListener<bool>(GameEventType::UpdateUserDiamondUI, diamond);
    (void)UniEvent::RemoveListener<bool>(GameEventType::UpdateUserCreditsUI, credits);
    (void)UniEvent::RemoveListener<bool, bool>(GameEventType::UpdateUserExpUI, exp);
    (void)UniEvent::RemoveListener<int, int>(GameEventType::UserLevelUp, levelUp);
  }
}

void AssetCounterAnimation::UpdateCredits(bool lerp) {
  if (GameZone::DEBUG) Platform::Log::Info(kTag, "UpdateCredits: ", lerp ? "True" : "False");
  Count({&_shownCredits, &_creditsPulsing, &_creditsCount, &_view.credits, &_view.creditsPulse, &CreditsText},
        UserInfo::Instance().Credits_All(), lerp);
}

void AssetCounterAnimation::UpdateDiamond(bool lerp) {
  if (GameZone::DEBUG) Platform::Log::Info(kTag, "UpdateDiamond: ", lerp ? "True" : "False");
  Count({&_shownDiamond, &_diamondPulsing, &_diamondCount, &_view.diamond, &_view.diamondPulse, &PlainText},
        UserInfo::Instance().Diamond(), lerp);
}

void AssetCounterAnimation::Count(const Counter& counter, int total, bool lerp) {
  RoutineUtils* routines = RoutineUtils::Instance();
  // Without this stop, two routines would write the same shown value. The new count goes on from
  // where the old one was: stopped at 150 on the way to 200, with a new total of 300, it runs from
  // 150 to 300.
  if (*counter.handle != 0 && routines != nullptr) (void)routines->Stop(*counter.handle);
  *counter.handle = 0;
  // The lambdas copy the Counter because they outlive this call; the pointers inside it lead to
  // members of this object.
  const auto show = [counter](int value) {
    *counter.shown = value;
    if (*counter.draw) (*counter.draw)(counter.format(value));
  };
  const auto pulse = [counter](bool on) {
    *counter.pulsing = on;
    if (*counter.pulse) (*counter.pulse)(on);
  };
  if (!lerp || routines == nullptr) {
    // A count stopped above had switched the pulse on, so it is switched off here.
    pulse(false);
    show(total);
    return;
  }
  pulse(true);
  if (_role == Role::Main) Dings();
  *counter.handle = routines->LerpToTarget(
      static_cast<double>(*counter.shown), static_cast<double>(total), CountSeconds,
      [show](double value) { show(Rounded(value)); },
      [show, pulse, total, handle = counter.handle] {
        // Ends on the exact total, whatever the last step drew.
        show(total);
        pulse(false);
        *handle = 0;
      });
}

void AssetCounterAnimation::DrawExp(int total) {
  // Stored before the view check, so ShownExp keeps moving even when no experience view is set.
  _shownExp = total;
  if (!_view.exp) return;
  int level = 1;
  float fill = 0.0f;
  int expToNext = 0;
  // Level and fill are worked out afresh from the total at each step, which is what takes the bar
  // through the levels in between.
  UserExpData::Calculation(total, level, fill, expToNext);
  _view.exp(level, fill, expToNext);
}

void AssetCounterAnimation::UpdateExp(bool lerp, bool runGameRoundOverContinueEvent) {
  if (GameZone::DEBUG) Platform::Log::Info(kTag, "UpdateExp: ", lerp ? "True" : "False");
  RoutineUtils* routines = RoutineUtils::Instance();
  if (_expCount != 0 && routines != nullptr) (void)routines->Stop(_expCount);
  _expCount = 0;
  const int total = UserInfo::Instance().Experience();
  if (!lerp || routines == nullptr) {
    DrawExp(total);
    UpdateExpLerpCall(runGameRoundOverContinueEvent);
    return;
  }
  IRewardDisplayLinks& links = RewardDisplayLinks::Get();
  // A blocker that is already showing is left alone, so this object closes only one it opened
  // itself.
  const bool blockerOpenedHere = _role == Role::Main && !links.IsBlockerShowing();
  if (blockerOpenedHere) links.ShowBlocker();
  // The old flag is kept for a fill that replaces a running one. The first fill opened the
  // blocker, so the second finds it showing and gets false; without the "or" nobody would close it
  // at the end.
  _blockerOpenedHere = _blockerOpenedHere || blockerOpenedHere;
  _expCount = routines->LerpToTarget(
      static_cast<double>(_shownExp), static_cast<double>(total), CountSeconds,
      [this](double value) { DrawExp(Rounded(value)); },
      [this, total, runGameRoundOverContinueEvent] {
        // The handle, the bar and the blocker are settled before the completion, so code run from
        // there finds this counter idle.
        _expCount = 0;
        DrawExp(total);
        if (_blockerOpenedHere) RewardDisplayLinks::Get().CloseBlocker();
        _blockerOpenedHere = false;
        UpdateExpLerpCall(runGameRoundOverContinueEvent);
      });
}

void AssetCounterAnimation::UpdateExpLerpCall(bool run) {
  if (_role == Role::Mirror) return;
  if (userLevelUp) {
    // Cleared first, so that the same level-up is not shown again by a later update. The run flag
    // goes to the dialog flow, and the continue event below is not raised in this case.
    userLevelUp = false;
    LevelUpFlow::ShowLevelUp(userLevelUpOld, userLevelUpNew, run);
    return;
  }
  if (run) UniEvent::Run<int>(GameEventType::GameRoundOverContinue, 2);
}

void AssetCounterAnimation::UpdateAll() {
  UpdateCredits(false);
  UpdateDiamond(false);
  const int total = UserInfo::Instance().Experience();
  // A running fill is stopped along with its completion, so the blocker it opened is closed here.
  // A pending level-up stays stored for the next UpdateExp.
  if (_expCount != 0) {
    if (RoutineUtils* routines = RoutineUtils::Instance()) (void)routines->Stop(_expCount);
    _expCount = 0;
    if (_blockerOpenedHere) RewardDisplayLinks::Get().CloseBlocker();
    _blockerOpenedHere = false;
  }
  DrawExp(total);
}

}  // namespace Hall
