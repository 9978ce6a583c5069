#pragma once
// The activity entrance list and the leaderboards announced through it.

#include <cstdint>
#include <vector>

#include "protocol/messages/common_records.h"

namespace GameMessage {

// One running activity. `time` is its end (for a board: the settlement
// moment) in server milliseconds, −1 for none; `rankStatus` a board's phase.
struct MSGEntranceData {
  std::int32_t activityId = 0;
  Text entranceKind;
  std::int64_t time = 0;
  Text artStyle;
  std::int32_t configId = 0;
  Text rankStatus;
  FENNIC_JSON_FIELDS(activityId, entranceKind, time, artStyle, configId, rankStatus)
  bool operator==(const MSGEntranceData&) const = default;
};

// The icons in the order they are laid out.
struct MSGGameActivityEntranceData {
  std::vector<MSGEntranceData> entranceDataList;
  FENNIC_JSON_FIELDS(entranceDataList)
  bool operator==(const MSGGameActivityEntranceData&) const = default;
};

// One row of a board: public fields only.
struct MSGLeaderboardPlayerData {
  std::int32_t uid = 0;
  Text avatar;
  Text userName;
  std::int32_t frameId = 0;
  std::int32_t rank = 0;
  std::int32_t score = 0;
  std::vector<MSGUnit> rankRewards;
  FENNIC_JSON_FIELDS(uid, avatar, userName, frameId, rank, score, rankRewards)
  bool operator==(const MSGLeaderboardPlayerData&) const = default;
};

// A ranking; `userRank` is the caller's rank, 0 without a row.
struct MSGLeaderboardData {
  Text activityKind;
  std::int32_t activityId = 0;
  std::int32_t rankConfigId = 0;
  Text rankStatus;
  std::int32_t userRank = 0;
  std::vector<MSGLeaderboardPlayerData> rankData;
  FENNIC_JSON_FIELDS(activityKind, activityId, rankConfigId, rankStatus, userRank, rankData)
  bool operator==(const MSGLeaderboardData&) const = default;
};

}  // namespace GameMessage
