#pragma once
// One lobby tile, a pooled display item ("UIHallLobbyGameItem"): the
// background of the entry's family, the fee and its play button, the top
// reward, the lock for entries above the player's level and, for an
// advert-paid entry, the wait until its next advert game. A tap on the tile
// opens the game details (104); the play button, or the details' play,
// checks the balance (or shows the rewarded video) and starts the match entry.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "hall/lobby/hall_lobby_game_item_bg.h"
#include "hall/lobby/hall_lobby_game_item_fee.h"
#include "hall/pooling/uni_pooling_item.h"
#include "protocol/messages/game_list_records.h"

namespace Hall {

class HallLobbyGameItem final : public UniPoolingItem {
 public:
  static constexpr const char* kAsset = "UIHallLobbyGameItem";

  void SetData(const GameMessage::MSGGameData& data, bool unlocked, bool isClone);
  // On the hall's once-per-second list: the advert wait's countdown.
  void SecondUpdate();
  void ClickContent();
  void ClickGoGame();
  // Runs `call` when the player may pay the entry (after the advert for an
  // advert-paid one); otherwise tells why not.
  void UserAssetsCheck(const std::function<void()>& call);
  void GameBtnEnable(bool enable);
  void SetIntervalTime();
  // `endTime` in ms since 1970.
  void WaitingPlay(double endTime);
  bool IsAdvIntervalTime() const { return isUpdate; }
  std::int32_t GetDataId() const { return gameData ? gameData->id : 0; }
  bool IsUnlocked() const { return gameUnlock; }
  void SetFeeRedLine() { feeItem.ShowRedLine(); }

  const HallLobbyGameItemBgItem* Background() const { return bgBaseItem.get(); }
  const HallLobbyGameItemFee& Fee() const { return feeItem; }

  // The clock the wait counts against (ms since 1970); the server's by default.
  static inline std::function<double()> NowMillis;
  static inline constexpr const char* InsufficientBalance =
      "Insufficient balance!\nPlay an ad session to earn more and continue playing.";

 protected:
  void OnCreate() override;

 private:
  void CreateBGBaseItem(const GameMessage::MSGGameData& data);
  void SetReward(const GameMessage::MSGGameData& data);
  void ShowWaiting(bool waiting);
  static double Now();

  std::unique_ptr<HallLobbyGameItemBgItem> bgBaseItem;
  HallLobbyGameItemFee feeItem;
  std::optional<GameMessage::MSGGameData> gameData;
  bool gameUnlock = false;
  bool isClone = false;
  double endTime = 0;
  bool isUpdate = false;
};

}  // namespace Hall
