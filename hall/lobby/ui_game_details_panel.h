#pragma once
// The game-details dialog (panel 104): rewards by rank, players per match
// and the entry fee of a lobby entry, with a play button (hidden while the
// entry waits for its next advert game) that closes the dialog and then
// starts the match entry. The 100-player race shows its twelve-row block and
// the "why" button to the tournament rules (105); a regular entry shows up
// to four rows in the three- or four-rank layout.

#include <functional>
#include <optional>
#include <vector>

#include "framework/ui/base_panel.h"
#include "framework/ui/ui_pop_visible_animation.h"
#include "hall/lobby/hall_lobby_game_item_texts.h"
#include "protocol/messages/game_list_records.h"

namespace Hall {

class UIGameDetailsRankItem {
 public:
  void Init(Platform::SceneObject& row);
  void SetData(const DetailsRankRow& row);
  Platform::SceneObject* Object() const { return _row.Get(); }

 private:
  Platform::Ref<Platform::SceneObject> _row;
};

class UIGameDetailsPanel final : public ClientFramework::BasePanel {
 public:
  static constexpr const char* kLocation = "UIGameDetails";
  static constexpr int FourRewardsCount = HallLobbyGameItemTexts::FourRewardsCount;
  static constexpr int OneHundredMatchRewardsCount = HallLobbyGameItemTexts::OneHundredMatchRewardsCount;
  // Where the regular block sits with three or with four rank rows.
  static constexpr float ThreeRankBlockY = -40.0f;
  static constexpr float FourRankBlockY = 0.0f;

  UIGameDetailsPanel();

  void SetData(const GameMessage::MSGGameData& gameData, bool canPlay, std::function<void()> playCall);
  void SetRewards(const std::vector<GameMessage::MSGReward>& rankRewards);
  void SetEntryFee(const std::vector<GameMessage::MSGUnit>& entryFee);
  void ClickPlay();
  void ClickWhy();
  void ClickClose();

 protected:
  void OnCreate() override;
  void OnShow() override { visibleAnimation.ShowAnimation(); }

 private:
  void Close(bool play);

  ClientFramework::UIPopVisibleAnimation visibleAnimation;
  std::vector<UIGameDetailsRankItem> originalFourRankItems;
  std::vector<UIGameDetailsRankItem> oneHundredRankItems;
  std::function<void()> PlayCall;
  bool isPlayClose = false;
  bool _hundred = false;
  std::optional<GameMessage::MSGGameData> _gameData;
};

}  // namespace Hall
