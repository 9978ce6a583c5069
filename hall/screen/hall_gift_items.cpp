#include "hall/screen/hall_gift_items.h"

#include "framework/event_ids.h"
#include "framework/uni_event.h"
#include "hall/screen/daily_ad_diamond_system.h"
#include "hall/screen/ui_hall_small_game_panel.h"
#include "hall/text/number_expand.h"
#include "hall/text/string_utils.h"
#include "hall/userdata/data_manager.h"
#include "hall/zone/game_zone.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Hall {
namespace {

using ClientFramework::Callback;
using ClientFramework::GameEventType;
using ClientFramework::UniEvent;

int RoundsPlayed() { return DataManager::Instance().TotalGamesCount(); }

}  // namespace

std::string UnlockAfterGamesText(int rounds) {
  return StringUtils::Format("Unlock after {0} games", {NumberExpand::SelfString(rounds)});
}

void HallGiftItem::Show(std::string_view path, bool visible) const {
  Platform::SceneObject* root = _root.Get();
  Platform::SceneObject* found = root == nullptr ? nullptr : path.empty() ? root : root->Find(path);
  if (found != nullptr) found->SetActive(visible);
}

void HallGiftItem::Write(std::string_view path, std::string text) const {
  Platform::SceneObject* root = _root.Get();
  Platform::SceneObject* found = root != nullptr ? root->Find(path) : nullptr;
  if (auto* label = found != nullptr ? found->GetComponent<Platform::Text>() : nullptr) label->SetText(std::move(text));
}

void HallGiftItem::Enable(std::string_view path, bool enabled) const {
  Platform::SceneObject* root = _root.Get();
  Platform::SceneObject* found = root == nullptr ? nullptr : path.empty() ? root : root->Find(path);
  if (auto* button = found != nullptr ? found->GetComponent<Platform::Button>() : nullptr) button->SetInteractable(enabled);
}

void HallGiftItem::OnClick(std::string_view path, std::function<void()> call) const {
  Platform::SceneObject* root = _root.Get();
  Platform::SceneObject* found = root == nullptr ? nullptr : path.empty() ? root : root->Find(path);
  if (auto* button = found != nullptr ? found->GetComponent<Platform::Button>() : nullptr) {
    button->onClick().AddListener(std::move(call));
  }
}

UIGiftDailySignItem::UIGiftDailySignItem(Platform::SceneObject& root) : HallGiftItem(root) {
  const auto open = [] { UniEvent::Run<std::string>(GameEventType::GameActivityEntranceClick, std::string("CHECK_IN")); };
  OnClick("", open);
  OnClick("ClaimBtn", open);
  (void)UniEvent::AddListener<int>(GameEventType::GameOverContinueWithRound,
                                   Callback<int>::Bind<&UIGiftDailySignItem::HandleRound>(this));
  (void)UniEvent::AddListener<std::string>(GameEventType::SecondDownOfDay,
                                           Callback<std::string>::Bind<&UIGiftDailySignItem::HandleSecondDownOfDay>(this));
}

UIGiftDailySignItem::~UIGiftDailySignItem() {
  (void)UniEvent::RemoveListener<int>(GameEventType::GameOverContinueWithRound,
                                      Callback<int>::Bind<&UIGiftDailySignItem::HandleRound>(this));
  (void)UniEvent::RemoveListener<std::string>(
      GameEventType::SecondDownOfDay, Callback<std::string>::Bind<&UIGiftDailySignItem::HandleSecondDownOfDay>(this));
}

void UIGiftDailySignItem::Refresh() {
  const bool open = GameZone::RoundsCanDailyRewards(RoundsPlayed());
  Show("Mask", !open);
  if (!open) Write("Mask/Title", UnlockAfterGamesText(GameZone::CanDailyRewardsRounds()));
  Enable("", open);
  Show("RedPoint", false);
  Show("ClaimBtn", false);
  Show("TimeDown", open);
  _timeShowing = open;
}

void UIGiftDailySignItem::HandleRound(int) { Refresh(); }

void UIGiftDailySignItem::HandleSecondDownOfDay(std::string left) {
  if (_timeShowing) Write("TimeDown/Title", std::move(left));
}

UIGiftAdItem::UIGiftAdItem(Platform::SceneObject& root) : HallGiftItem(root) {
  OnClick("ClaimBtn", [this] {
    if (DailyAdDiamondSystem::Instance().IsFree()) (void)_claim.CollectDiamond();
  });
  (void)UniEvent::AddListener<>(GameEventType::DailyAdDiamondUpdate, Callback<>::Bind<&UIGiftAdItem::Refresh>(this));
}

UIGiftAdItem::~UIGiftAdItem() {
  (void)UniEvent::RemoveListener<>(GameEventType::DailyAdDiamondUpdate, Callback<>::Bind<&UIGiftAdItem::Refresh>(this));
}

void UIGiftAdItem::Refresh() {
  const bool free = DailyAdDiamondSystem::Instance().IsFree();
  Show("ClaimBtn", free);
  Show("RedPoint", free);
  Show("Mask", !free);
  Write("Reward/Diamond/Title", std::to_string(GiftAdClaim::fixexCollectingDiamondAmount));
}

HallGiftsDropGameItem::HallGiftsDropGameItem(Platform::SceneObject& root) : HallGiftItem(root) {
  OnClick("", [] { UIHallSmallGamePanel::ShowHallSmallGameUI(); });
  OnClick("PlayBtn", [] { UIHallSmallGamePanel::ShowHallSmallGameUI(); });
  (void)UniEvent::AddListener<int>(GameEventType::GameOverContinueWithRound,
                                   Callback<int>::Bind<&HallGiftsDropGameItem::HandleRound>(this));
}

HallGiftsDropGameItem::~HallGiftsDropGameItem() {
  (void)UniEvent::RemoveListener<int>(GameEventType::GameOverContinueWithRound,
                                      Callback<int>::Bind<&HallGiftsDropGameItem::HandleRound>(this));
}

void HallGiftsDropGameItem::Refresh() {
  const bool open = GameZone::RoundsCanDropGame(RoundsPlayed());
  Enable("", open);
  Enable("PlayBtn", open);
  Show("PlayBtn", open);
  Show("Mask", !open);
  if (!open) Write("Mask/Title", UnlockAfterGamesText(GameZone::CanDropGameRounds()));
}

void HallGiftsDropGameItem::HandleRound(int) { Refresh(); }

}  // namespace Hall
