/*
 * Shows one game as a lobby tile and takes its taps through to a match request. SetData stores the
 * game and draws the background, fee, reward and lock, then starts the advert wait if one is due.
 * A running wait is marked by isUpdate: it blocks ClickGoGame until SecondUpdate, which has to be
 * called repeatedly, finds the time over. A tap that gets past these checks goes through
 * UserAssetsCheck, which settles the fee question before MatchEntry is asked.
 */
#include "hall/lobby/hall_lobby_game_item.h"

#include <cmath>
#include <string>

#include "framework/ui/ui_manager.h"
#include "hall/analytics/analytics_sdk.h"
#include "hall/analytics/sdk_manager.h"
#include "hall/boot/game_assets.h"
#include "hall/lobby/lobby_tile_links.h"
#include "hall/lobby/match_entry.h"
#include "hall/lobby/ui_game_details_panel.h"
#include "hall/text/number_expand.h"
#include "hall/userdata/data_manager.h"
#include "hall/userdata/server_time_system.h"
#include "hall/userdata/user_info.h"
#include "hall/zone/game_data_list_system.h"
#include "hall/zone/game_zone.h"
#include "platform/core/json/json_record.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Hall {
namespace {

constexpr std::string_view kTag = "HallLobbyGameItem";

void SetText(Platform::SceneObject* go, std::string_view path, std::string text) {
  if (go == nullptr) return;
  if (Platform::SceneObject* child = go->Find(path)) {
    if (auto* label = child->GetComponent<Platform::Text>()) label->SetText(std::move(text));
  }
}

void SetActive(Platform::SceneObject* go, std::string_view path, bool active) {
  if (go == nullptr) return;
  if (Platform::SceneObject* child = go->Find(path)) child->SetActive(active);
}

void OnClick(Platform::SceneObject* go, std::string_view path, std::function<void()> call) {
  Platform::SceneObject* child = go != nullptr ? go->Find(path) : nullptr;
  auto* button = child != nullptr ? child->GetComponent<Platform::Button>() : nullptr;
  if (button != nullptr) button->onClick().AddListener(std::move(call));
}

}  // namespace

// NowMillis replaces the server clock when set; it must count milliseconds too, since SecondUpdate
// divides the difference by 1000.
double HallLobbyGameItem::Now() { return NowMillis ? NowMillis() : ServerTimeSystem::GetInstance().TimeStamp(); }

void HallLobbyGameItem::OnCreate() {
  Platform::SceneObject* go = GetGo();
  if (Platform::SceneObject* fee = go->Find("Fee")) feeItem.Init(*fee);
  OnClick(go, "Content", [this] { ClickContent(); });
  OnClick(go, "Fee/GreenBtn", [this] { ClickGoGame(); });
  OnClick(go, "Fee/YellowBtn", [this] { ClickGoGame(); });
}

void HallLobbyGameItem::SetData(const GameMessage::MSGGameData& data, bool unlocked, bool clone) {
  if (GameZone::DEBUG) Platform::Log::Info(kTag, Platform::Json::Write(data));
  gameData = data;
  gameUnlock = unlocked;
  isClone = clone;
  Platform::SceneObject* go = GetGo();
  if (go == nullptr) return;
  CreateBGBaseItem(data);
  go->SetName(std::to_string(data.id));
  // Ends a countdown left from the tile's previous data; SetIntervalTime may start a new one
  // below.
  isUpdate = false;
  ShowWaiting(false);
  // SetIntervalTime asks feeItem whether the fee is an advert, so the fee has to be set first.
  feeItem.SetData(data.entryFee);
  SetReward(data);
  SetActive(go, "Lock", !unlocked);
  SetText(go, "Lock/Text", HallLobbyGameItemTexts::LockText(data.unlockLevel));
  // The lock is shown only; the server refuses a locked entry anyway.
  GameBtnEnable(unlocked);
  if (unlocked) SetIntervalTime();
}

void HallLobbyGameItem::CreateBGBaseItem(const GameMessage::MSGGameData& data) {
  const bool classic = HallLobbyGameItemBgItem::IsClassic(data);
  // A background of the same family is only refilled; a change of family, or a lost object, builds
  // a new one.
  if (bgBaseItem && bgBaseItem->IsClassicFamily() == classic && bgBaseItem->Object() != nullptr) {
    bgBaseItem->Fill(data);
    return;
  }
  if (bgBaseItem) {
    if (Platform::SceneObject* old = bgBaseItem->Object()) Platform::Destroy(old);
    bgBaseItem.reset();
  }
  std::unique_ptr<HallLobbyGameItemBgItem> bg;
  if (classic) {
    bg = std::make_unique<HallLobbyGameItemBgOstrel>();
  } else {
    bg = std::make_unique<HallLobbyGameItemBgOstrelFresh>();
  }
  using ClientFramework::UIManager;
  if (!UIManager::HasInstance()) return;
  auto layout = UIManager::Instance()->LayoutLoader().Load(GameAssets::Package_Hall(), bg->Asset());
  auto made = layout ? layout.value()->Instantiate(GetGo()) : Platform::Result<Platform::SceneObject*>(layout.status());
  if (!made) {
    Platform::Log::Error(kTag, "no tile background: ", made.status().message());
    return;
  }
  Platform::SceneObject& object = *made.value();
  object.SetAsFirstSibling();
  object.transform().SetLocalPosition({});
  object.transform().SetLocalEulerAngles({});
  object.transform().SetLocalScale(Platform::Vector3::One());
  bg->Attach(object);
  bg->Fill(data);
  // Kept only once attached and filled; after a failure bgBaseItem stays empty and the next
  // SetData tries again.
  bgBaseItem = std::move(bg);
}

void HallLobbyGameItem::SetReward(const GameMessage::MSGGameData& data) {
  const LobbyTileReward reward = HallLobbyGameItemTexts::TopReward(data);
  Platform::SceneObject* go = GetGo();
  SetActive(go, "Reward/Credits", !reward.credits.empty());
  SetActive(go, "Reward/Diamond", !reward.diamond.empty());
  SetText(go, "Reward/Credits/Title", reward.credits);
  SetText(go, "Reward/Diamond/Title", reward.diamond);
}

void HallLobbyGameItem::GameBtnEnable(bool enable) {
  Platform::SceneObject* go = GetGo();
  for (const char* path : {"Content", "Fee/GreenBtn", "Fee/YellowBtn"}) {
    Platform::SceneObject* child = go != nullptr ? go->Find(path) : nullptr;
    if (auto* button = child != nullptr ? child->GetComponent<Platform::Button>() : nullptr) button->SetInteractable(enable);
  }
}

void HallLobbyGameItem::SetIntervalTime() {
  if (!gameData || !feeItem.FeeAd() || gameData->advIntervalTime < 1) return;
  std::optional<double> end;
  // The end time is either shared between games or kept under this game's id. One that is missing
  // or already past starts no wait.
  if (GameZone::GameSharedAdInterval()) {
    end = DataManager::Instance().GameSharedAdIntervalTime();
  } else {
    end = LobbyTileLinks::Get().AdvertWaitEnd(gameData->id);
  }
  if (end && *end > Now()) WaitingPlay(*end);
}

void HallLobbyGameItem::ShowWaiting(bool waiting) {
  Platform::SceneObject* go = GetGo();
  SetActive(go, "FeeWait", waiting);
  feeItem.PlayBtnVisible(!waiting);
  if (Platform::SceneObject* entry = feeItem.entryBtnGo()) entry->SetActive(!waiting);
}

void HallLobbyGameItem::WaitingPlay(double end) {
  ShowWaiting(true);
  endTime = end;
  // isUpdate must be set before the call, as SecondUpdate returns at once without it; the call
  // shows the time left without waiting for the next tick.
  isUpdate = true;
  SecondUpdate();
}

void HallLobbyGameItem::SecondUpdate() {
  // Outside the hall the countdown is skipped, but endTime is a fixed moment, so the time left is
  // right again on return.
  if (!isUpdate || GameZone::GameState != GameScene::Hall) return;
  // Whole seconds, rounded down: 2500 ms left shows 2, and 999 ms gives 0, which ends the wait.
  const auto left = static_cast<std::int64_t>(std::floor((endTime - Now()) / 1000.0));
  SetText(GetGo(), "FeeWait/Time", left > 0 ? NumberExpand::ToShortTime(left) : std::string());
  if (left > 0) return;
  isUpdate = false;
  if (gameData) LobbyTileLinks::Get().ClearAdvertWait(gameData->id);
  ShowWaiting(false);
}

void HallLobbyGameItem::ClickContent() {
  if (!gameData || !gameUnlock) return;
  if (isClone) {
    if (IAnalyticsSDK* analytics = SDKManager::Analytics()) analytics->LogEvent("FirstTipsClick", "");
    ClickGoGame();
    return;
  }
  using ClientFramework::UIManager;
  if (!UIManager::HasInstance()) return;
  if (auto* details = UIManager::Instance()->ShowUI<UIGameDetailsPanel>(ClientFramework::UIType::UIGameDetails)) {
    // isUpdate is read as the panel opens; ClickGoGame checks it again when the details panel
    // calls back.
    details->SetData(*gameData, !isUpdate, [this] { ClickGoGame(); });
  }
}

void HallLobbyGameItem::ClickGoGame() {
  if (!gameData || !gameUnlock || isUpdate) return;
  const std::int32_t id = gameData->id;
  // Only the id is kept, as an advert may run in between; the record is looked up again, and a
  // game no longer listed is not requested.
  UserAssetsCheck([id] {
    if (const GameMessage::MSGGameData* chosen = GameDataListSystem::Instance().GetData(id)) {
      MatchEntry::Get().RequestGame(*chosen);
    }
  });
}

void HallLobbyGameItem::UserAssetsCheck(const std::function<void()>& call) {
  // An advert fee is paid by watching, so the balances are not looked at, and a video not watched
  // drops the entry.
  if (feeItem.FeeAd()) {
    // The call is copied because the reference may be gone by the time the video answers.
    LobbyTileLinks::Get().ShowRewardedVideo("GoGame", [call](bool watched) {
      if (watched && call) call();
    });
    return;
  }
  const UserInfo& user = UserInfo::Instance();
  // Both balances must cover the fee: 500 credits and 1 diamond do not meet a fee of 100 credits
  // and 2 diamonds.
  if (user.Credits_All() >= feeItem.FeeCredits() && user.Diamond() >= feeItem.FeeDiamond()) {
    if (call) call();
    return;
  }
  LobbyTileLinks::Get().ShowTipMsg(InsufficientBalance);
}

}  // namespace Hall
