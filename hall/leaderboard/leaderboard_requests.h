#pragma once
// What the boards ask of the server and of the hall. The client fills them
// from the request manager and the panels; tests script them.

#include <cstdint>
#include <functional>
#include <string>

#include "protocol/messages/leaderboard_data_type.h"
#include "protocol/messages/leaderboard_records.h"

namespace Hall {

class ILeaderboardRequests {
 public:
  template <class T>
  using Answer = std::function<void(bool success, const T* data)>;
  virtual ~ILeaderboardRequests() = default;
  virtual void RequestLeaderboardData(std::int32_t activityId, std::int32_t configId,
                                      GameMessage::ELeaderboardDataType type,
                                      Answer<GameMessage::MSGLeaderboardData> call) = 0;
  virtual void RequestLeaderboardSettleRewards(std::int32_t activityId, std::int32_t configId,
                                               Answer<GameMessage::MSGUnit> call) = 0;
};

struct LeaderboardHallHooks {
  std::function<void()> showLoading;
  std::function<void()> closeLoading;
  // Opens the board's panel (40 for "RANK").
  std::function<void(const std::string& kind)> showBoard;
  // Reports the return to the hall ("HALL_BACK") and then runs `then`,
  // whether or not the report got through.
  std::function<void(std::function<void()> then)> reportHallBack;
  // The server's clock, ms since the epoch.
  std::function<std::int64_t()> serverNowMs;
  // The player's level.
  std::function<int()> level;
};

}  // namespace Hall
