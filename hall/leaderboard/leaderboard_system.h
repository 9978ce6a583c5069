#pragma once
// The server-run boards announced through the activity entrance list: one
// BaseLeaderborad per kind this client supports, their phases and timers,
// fetching their rankings, the first and automatic pop-ups, and the
// settlement. An unknown kind answers OFF, locked and no data. Main thread.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hall/leaderboard/base_leaderborad.h"
#include "hall/leaderboard/leaderboard_requests.h"
#include "hall/leaderboard/leaderboard_shown_mgr.h"

namespace Hall {

class LeaderboardSystem {
 public:
  static constexpr const char* kRank = "RANK";

  static LeaderboardSystem& Instance();

  LeaderboardSystem() = default;
  ~LeaderboardSystem();
  LeaderboardSystem(const LeaderboardSystem&) = delete;
  LeaderboardSystem& operator=(const LeaderboardSystem&) = delete;

  // The server and hall sides (not owned; null stops the system and drops
  // every board).
  void Use(ILeaderboardRequests* requests, LeaderboardHallHooks hooks = {});
  // Once per process (guarded): loads the shown kinds and starts listening.
  void Init();

  static bool ClientSupport(const std::string& kind);
  // The player level a kind needs; 0 for an unknown kind.
  static int LeaderboardUnlockLevel(const std::string& kind);

  bool IsUnlock(const std::string& kind) const;
  bool CanFirstShow(const std::string& kind);
  bool ShouldShowEntrance(const std::string& kind) const { return State(kind) != ELeaderboardState::OFF; }
  ELeaderboardState State(const std::string& kind) const;
  std::string GetSettlementTimeDisplay(const std::string& kind) const;
  const GameMessage::MSGLeaderboardData* DetailData(const std::string& kind) const;
  const GameMessage::MSGLeaderboardData* TopThreeData(const std::string& kind) const;
  bool CanAutoShow(const std::string& kind);
  void RequestSettlement(const std::string& kind, std::function<void(const GameMessage::MSGUnit&)> settlementCall,
                         std::function<void()> nextCall);
  void RequestLeaderboardDetailData(const std::string& kind, GameMessage::ELeaderboardDataType type, bool showLoading,
                                    bool fource, std::function<void()> successCall);

  // The entrance list's records (the board kinds among them).
  void HandleEntranceData(std::vector<GameMessage::MSGEntranceData> entrances);
  void OnSecondUpdate();

  BaseLeaderborad* Board(const std::string& kind) const;

 private:
  void HandleGameActivityEntranceData();
  void HandleEntranceClick(std::string kind);
  void HandleDataRequest(std::string kind);
  void HandleTopThreeRequest(std::string kind);
  void HandleSettlementTimeOver(std::string kind);
  void StopListening();
  std::int64_t ServerNowMs() const;

  ILeaderboardRequests* _requests = nullptr;
  LeaderboardHallHooks _hooks;
  bool _isInit = false;
  std::uint64_t _generation = 0;
  std::unique_ptr<LeaderboardShownMgr> _shownMgr;
  std::map<std::string, std::unique_ptr<BaseLeaderborad>, std::less<>> _leaderboards;
  std::vector<GameMessage::MSGEntranceData> _entranceDataList;
};

}  // namespace Hall
