/*
 * Passes the boards' ranking and settlement requests on to the request manager, and builds the
 * callbacks that the entrance list and the boards use to reach the hall. The callbacks it returns
 * hold this object or the link by reference rather than owning them, so both must outlive whoever
 * keeps the callbacks.
 */
#include "hall/leaderboard/message_mgr_leaderboard_requests.h"

#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_type.h"
#include "hall/leaderboard/leaderboard_system.h"
#include "hall/leaderboard/ui_leaderboard_game_panel.h"
#include "hall/userdata/server_time_system.h"
#include "hall/userdata/user_info.h"

namespace Hall {

void MessageMgrLeaderboardRequests::RequestLeaderboardData(std::int32_t activityId, std::int32_t configId,
                                                           GameMessage::ELeaderboardDataType type,
                                                           Answer<GameMessage::MSGLeaderboardData> call) {
  _manager.RequestLeaderboardData<GameMessage::MSGLeaderboardData>(activityId, configId, type, std::move(call));
}

void MessageMgrLeaderboardRequests::RequestLeaderboardSettleRewards(std::int32_t activityId, std::int32_t configId,
                                                                    Answer<GameMessage::MSGUnit> call) {
  _manager.RequestLeaderboardSettleRewards(activityId, configId, std::move(call));
}

ActivityEntranceList::Request MessageMgrLeaderboardRequests::EntranceListRequest() {
  return [this](ActivityEntranceList::Answer answer) {
    _manager.RequestGameActivityEntranceList<GameMessage::MSGGameActivityEntranceData>(std::move(answer));
  };
}

LeaderboardHallHooks MessageMgrLeaderboardRequests::Hooks(Protocol::FennicHallLink& link) {
  LeaderboardHallHooks hooks;
  hooks.showLoading = [&link] { link.ShowLoading(); };
  hooks.closeLoading = [&link] { link.CloseLoading(); };
  hooks.serverNowMs = [] { return static_cast<std::int64_t>(ServerTimeSystem::GetInstance().TimeStamp()); };
  hooks.level = [] { return UserInfo::Instance().Level(); };
  hooks.showBoard = [](const std::string& kind) {
    using ClientFramework::UIManager;
    // RANK is the one kind with a panel here, so another kind opens nothing. Without a UI manager
    // the call does nothing either.
    if (kind != LeaderboardSystem::kRank || !UIManager::HasInstance()) return;
    (void)UIManager::Instance()->ShowUI<UILeaderboardGamePanel>(ClientFramework::UIType::UILeaderboardGamePanel);
  };
  hooks.reportHallBack = [this](std::function<void()> then) {
    // The continuation is moved into the answer callback, so it waits for the manager's answer
    // instead of running as soon as the report is sent. An empty one is skipped.
    _manager.RequestAppResume("HALL_BACK", [then = std::move(then)](bool, const std::string&) {
      if (then) then();
    });
  };
  return hooks;
}

}  // namespace Hall
