/*
 * Holds a race's matching screen until two independent things have happened: its timed animation
 * has run out and DataCompleted has been called. Each sets its own flag and then tries CheckReady,
 * so their order does not matter, but Open clears both flags and has to come first.
 */
#include "hall/match/ui_game_matching_panel_one_hundred_player.h"

#include <algorithm>
#include <cmath>

#include "framework/event_ids_game.h"
#include "framework/uni_event.h"
#include "hall/boot/game_assets.h"
#include "hall/match/matching_random.h"
#include "platform/ui/text.h"

namespace Hall {

UIGameMatchingPanelOneHundredPlayer::UIGameMatchingPanelOneHundredPlayer() {
  uiCfg.package = GameAssets::Package_Hall();
  uiCfg.location = kLocation;
  uiCfg.uiLayer = ClientFramework::UILayer::PopLayer;
}

void UIGameMatchingPanelOneHundredPlayer::Open() {
  dataCompleted = false;
  spineCompleted = false;
  MatchingRandom& random = MatchingRandom::Instance();
  _from = random.RangeInt(12, 20);
  _to = random.RangeInt(42, 100);
  _openedAt = Platform::Time::NowMicros();
  _animating = true;
  if (auto* count = GetChild<Platform::Text>("Count")) count->SetText(CountText(_from));
}

void UIGameMatchingPanelOneHundredPlayer::OnUpdate() {
  if (!_animating) return;
  const double elapsed = Platform::MicrosToSeconds(Platform::Time::NowMicros() - _openedAt);
  // Ease out: quick at first, settling on the last count.
  const double t = std::clamp(elapsed / kCountSeconds, 0.0, 1.0);
  // Counting from 20 to 100, halfway through the 2.2 s t is 0.5 and eased is 0.75, so the label
  // already reads 80.
  const double eased = 1.0 - (1.0 - t) * (1.0 - t);
  const int shown = static_cast<int>(std::lround(_from + (_to - _from) * eased));
  if (auto* count = GetChild<Platform::Text>("Count")) count->SetText(CountText(shown));
  // The count settles 0.3 s before this point; until then the clamped t keeps the label on _to.
  if (elapsed >= kAnimationSeconds) {
    _animating = false;
    SpineCompleted();
  }
}

void UIGameMatchingPanelOneHundredPlayer::DataCompleted() {
  dataCompleted = true;
  CheckReady();
}

void UIGameMatchingPanelOneHundredPlayer::SpineCompleted() {
  spineCompleted = true;
  CheckReady();
}

void UIGameMatchingPanelOneHundredPlayer::CheckReady() {
  if (!dataCompleted || !spineCompleted) return;
  // Both are cleared before the event, so it is not raised again until both have happened anew.
  dataCompleted = false;
  spineCompleted = false;
  ClientFramework::UniEvent::Run<>(ClientFramework::GameEventType::GameMatchUIReady);
}

}  // namespace Hall
