#pragma once
// A lobby game entry and its rewards, as the game list carries them.

#include <cstdint>
#include <optional>
#include <vector>

#include "protocol/messages/common_records.h"

namespace GameMessage {

// What a game entry plays; 4 is a race kind that no mode of the hall runs.
enum class ESolitaireGameItemType : std::int32_t {
  ThreeCardDraw = 1,
  OneCardDraw = 2,
  ThreeCardDraw100Player = 3,
  OneCardDraw100Player = 4,
  Tripeaks = 5,
};

// The rewards of one rank.
struct MSGReward {
  std::int32_t rank = 0;
  std::vector<MSGUnit> rewards;
  FENNIC_JSON_FIELDS(rank, rewards)
  bool operator==(const MSGReward&) const = default;
};

// One game entry of the lobby. `id` is sent back as `pkId` when the player
// enters; `advIntervalTime` is in seconds.
struct MSGGameData {
  std::int32_t id = 0;
  Text title;
  std::int32_t playerCount = 0;
  std::int32_t unlockLevel = 0;
  Text styleId;
  std::vector<MSGReward> rewardDatas;
  std::optional<MSGReward> rewardPool;
  std::vector<MSGUnit> entryFee;
  std::int32_t advIntervalTime = 0;
  std::int32_t slot = 0;
  Text blockGameMode;
  Text activityType;
  std::vector<MSGUnit> gameProps;
  ESolitaireGameItemType playKind{};
  Text specialDesc;
  FENNIC_JSON_FIELDS(id, title, playerCount, unlockLevel, styleId, rewardDatas, rewardPool, entryFee,
                     advIntervalTime, slot, blockGameMode, activityType, gameProps, playKind, specialDesc)
  bool operator==(const MSGGameData&) const = default;
};

}  // namespace GameMessage
