/*
 * Fills and runs the game-details dialog. OnCreate collects the reward rows and wires the buttons,
 * so it has to run before SetData can show any rewards. SetData picks the 100-player or the
 * regular block through _hundred, which SetRewards reads to choose its row list, so the flag is
 * set first. Both the play and the close tap end in Close, which notes the choice in isPlayClose
 * and runs PlayCall only after asking the UIManager to close the panel.
 */
#include "hall/lobby/ui_game_details_panel.h"

#include "framework/ui/ui_manager.h"
#include "hall/boot/game_assets.h"
#include "hall/zone/game_zone.h"
#include "platform/core/json/json_record.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

namespace Hall {
namespace {

// Hides the whole object when the text is empty, so an absent reward leaves no blank label behind;
// a missing object or text child is skipped.
void ShowText(Platform::SceneObject* go, std::string_view textPath, const std::string& text) {
  if (go == nullptr) return;
  go->SetActive(!text.empty());
  if (Platform::SceneObject* child = go->Find(textPath)) {
    if (auto* label = child->GetComponent<Platform::Text>()) label->SetText(text);
  }
}

}  // namespace

void UIGameDetailsRankItem::Init(Platform::SceneObject& row) { _row = row; }

void UIGameDetailsRankItem::SetData(const DetailsRankRow& row) {
  Platform::SceneObject* object = _row.Get();
  // The reference stays unset when OnCreate found no object for this rank.
  if (object == nullptr) return;
  object->SetActive(row.shown);
  if (!row.shown) return;
  ShowText(object->Find("Credits"), "Title", row.credits);
  ShowText(object->Find("Diamond"), "Title", row.diamond);
}

UIGameDetailsPanel::UIGameDetailsPanel() {
  uiCfg.package = GameAssets::Package_Hall();
  uiCfg.location = kLocation;
  uiCfg.uiLayer = ClientFramework::UILayer::PopLayer;
  uiCfg.adaptionPad = true;
}

void UIGameDetailsPanel::OnCreate() {
  visibleAnimation.UIInit(GetChild<Platform::Graphic>("Mask"), GetChildGo("Content"));
  // Children are named from 1, so rank 1 sits at index 0. A missing row still gets an item, which
  // keeps ranks and indexes aligned: without child 2, rank 3 is still at index 2.
  const auto rows = [this](const char* block, int count, std::vector<UIGameDetailsRankItem>& into) {
    into.clear();
    for (int i = 1; i <= count; ++i) {
      Platform::SceneObject* row = GetChildGo(std::string("Content/") + block + "/" + std::to_string(i));
      into.emplace_back();
      if (row != nullptr) into.back().Init(*row);
    }
  };
  rows("Non100Player", FourRewardsCount, originalFourRankItems);
  rows("100Player", OneHundredMatchRewardsCount, oneHundredRankItems);
  const auto listen = [this](const char* path, void (UIGameDetailsPanel::*click)()) {
    // The member pointer is captured by value, because the listener runs long after this lambda
    // has gone out of scope.
    if (auto* button = GetChild<Platform::Button>(path)) button->onClick().AddListener([this, click] { (this->*click)(); });
  };
  listen("Content/PlayBtn", &UIGameDetailsPanel::ClickPlay);
  listen("Content/CloseBtn", &UIGameDetailsPanel::ClickClose);
  listen("Content/WhyBtn", &UIGameDetailsPanel::ClickWhy);
}

void UIGameDetailsPanel::SetData(const GameMessage::MSGGameData& gameData, bool canPlay,
                                 std::function<void()> playCall) {
  if (GameZone::DEBUG) Platform::Log::Info("UIGameDetailsPanel", Platform::Json::Write(gameData));
  _gameData = gameData;
  // Both conditions are needed: a 100-player entry still gets the regular block when
  // IsOstrelGame() is false.
  _hundred = GameZone::IsOstrelGame() && gameData.playKind == GameMessage::ESolitaireGameItemType::ThreeCardDraw100Player;
  if (Platform::SceneObject* block = GetChildGo("Content/100Player")) block->SetActive(_hundred);
  if (Platform::SceneObject* block = GetChildGo("Content/Non100Player")) block->SetActive(!_hundred);
  if (Platform::SceneObject* why = GetChildGo("Content/WhyBtn")) why->SetActive(_hundred);
  // Replaces the call of an earlier showing, and the reset flag keeps an old play tap from
  // carrying over into this one.
  PlayCall = std::move(playCall);
  isPlayClose = false;
  if (Platform::SceneObject* play = GetChildGo("Content/PlayBtn")) play->SetActive(canPlay);
  if (auto* players = GetChild<Platform::Text>("Content/PlayersCount/Title")) {
    players->SetText(std::to_string(gameData.playerCount) + " players");
  }
  SetRewards(gameData.rewardDatas);
  SetEntryFee(gameData.entryFee);
}

void UIGameDetailsPanel::SetRewards(const std::vector<GameMessage::MSGReward>& rankRewards) {
  const std::vector<DetailsRankRow> rows = HallLobbyGameItemTexts::RankRows(rankRewards, _hundred);
  std::vector<UIGameDetailsRankItem>& items = _hundred ? oneHundredRankItems : originalFourRankItems;
  // Stops at the shorter of the two lists, so neither index runs past its end.
  for (std::size_t i = 0; i < items.size() && i < rows.size(); ++i) items[i].SetData(rows[i]);
  if (_hundred) return;
  if (Platform::SceneObject* block = GetChildGo("Content/Non100Player")) {
    // Up to three rewards put the block at -40, four or more at 0; x is read back so that only the
    // height changes.
    const float y = rankRewards.size() <= 3 ? ThreeRankBlockY : FourRankBlockY;
    block->transform().SetAnchoredPosition({block->transform().anchoredPosition().x, y});
  }
}

void UIGameDetailsPanel::SetEntryFee(const std::vector<GameMessage::MSGUnit>& entryFee) {
  const LobbyTileFee fee = HallLobbyGameItemTexts::Fee(entryFee);
  if (Platform::SceneObject* ad = GetChildGo("Content/EntryFee/Ad")) ad->SetActive(fee.FeeAd);
  // With an advert fee the empty text makes ShowText hide this object, so the advert mark and the
  // fee text do not show together.
  ShowText(GetChildGo("Content/EntryFee/Show"), "Title", fee.FeeAd ? std::string() : fee.text);
}

void UIGameDetailsPanel::ClickPlay() { Close(true); }

void UIGameDetailsPanel::ClickClose() { Close(false); }

void UIGameDetailsPanel::ClickWhy() {
  Platform::Log::Info("UIGameDetailsPanel", "the tournament rules are not in this build");
}

void UIGameDetailsPanel::Close(bool play) {
  // The callback reads this member and not the argument, so the last Close call before it runs
  // decides whether the game starts.
  isPlayClose = play;
  visibleAnimation.CloseAnimation([this] {
    if (ClientFramework::UIManager::HasInstance()) {
      ClientFramework::UIManager::Instance()->Close(ClientFramework::UIType::UIGameDetails);
    }
    if (isPlayClose && PlayCall) {
      // Cleared before the call, so a repeated callback cannot start the game twice. The local
      // copy keeps the function alive even if the call replaces PlayCall through SetData.
      isPlayClose = false;
      std::function<void()> call = PlayCall;
      call();
    }
  });
}

}  // namespace Hall
