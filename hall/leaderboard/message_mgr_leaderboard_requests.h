#pragma once
// The boards' requests and the entrance list through the request manager,
// and the hall's side of the boards over the hall link.

#include "hall/leaderboard/activity_entrance_list.h"
#include "hall/leaderboard/leaderboard_requests.h"
#include "protocol/requests/fennic_message_mgr.h"

namespace Hall {

class MessageMgrLeaderboardRequests final : public ILeaderboardRequests {
 public:
  explicit MessageMgrLeaderboardRequests(Protocol::FennicMessageMgr& manager) : _manager(manager) {}

  void RequestLeaderboardData(std::int32_t activityId, std::int32_t configId, GameMessage::ELeaderboardDataType type,
                              Answer<GameMessage::MSGLeaderboardData> call) override;
  void RequestLeaderboardSettleRewards(std::int32_t activityId, std::int32_t configId,
                                       Answer<GameMessage::MSGUnit> call) override;

  ActivityEntranceList::Request EntranceListRequest();
  // Loading over `link`, the server clock, the player's level, and the
  // return to the hall reported as "HALL_BACK" before `then` runs (also
  // when the report fails, so the board's panel always moves on).
  LeaderboardHallHooks Hooks(Protocol::FennicHallLink& link);

 private:
  Protocol::FennicMessageMgr& _manager;
};

}  // namespace Hall
