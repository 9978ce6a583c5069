#pragma once
// What signing in needs for the rest of the run: the request manager over
// the hall's link with the stored account, the user data store's server
// calls, the match records' and the boards' requests answered by it, the
// records' load as the login's record step, and the records as the match
// flow's place for finished matches. Made once, on the first sign-in; when
// it ends the process's manager is replaced by one over a link that
// outlives everything, so nothing keeps pointing at the hall's link.

#include <memory>

#include "hall/leaderboard/message_mgr_leaderboard_requests.h"
#include "hall/records/game_record_data_list_system.h"
#include "hall/records/match_record_hooks.h"
#include "hall/records/message_mgr_record_requests.h"
#include "hall/requests/hall_message_link.h"
#include "hall/requests/message_mgr_user_data_requests.h"
#include "protocol/requests/fennic_message_mgr.h"

namespace Hall {

class LoginServices {
 public:
  LoginServices();
  ~LoginServices();
  LoginServices(const LoginServices&) = delete;
  LoginServices& operator=(const LoginServices&) = delete;

  Protocol::FennicMessageMgr& manager() { return *_manager; }

 private:
  HallMessageLink _link;
  Protocol::FennicMessageMgr* _manager;
  std::unique_ptr<InstalledUserDataRequests> _userDataRequests;
  std::unique_ptr<MessageMgrRecordRequests> _recordRequests;
  GameRecordListLoader _recordLoader;
  MatchRecordHooks _matchRecordHooks;
  std::unique_ptr<MessageMgrLeaderboardRequests> _leaderboardRequests;
};

}  // namespace Hall
