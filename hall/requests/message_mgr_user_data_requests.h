#pragma once
// The user data store's four server calls, answered by the request
// manager. Install() puts one in the store's slot for the manager's life.

#include "hall/userdata/user_data_requests.h"
#include "protocol/requests/fennic_message_mgr.h"

namespace Hall {

class MessageMgrUserDataRequests final : public IUserDataRequests {
 public:
  explicit MessageMgrUserDataRequests(Protocol::FennicMessageMgr& manager) : _manager(manager) {}

  void GetUserData(AnswerTextCall call) override;
  void UpdateUserData(std::string recordJson, DoneCall call) override;
  void RequestUserBalance(bool showLoading, bool synchronizeUI, bool setExp, DoneCall call) override;
  void RequestServerTime(TimeCall call) override;

 private:
  Protocol::FennicMessageMgr& _manager;
};

// Installs the adapter while it lives and clears the slot after.
class InstalledUserDataRequests {
 public:
  explicit InstalledUserDataRequests(Protocol::FennicMessageMgr& manager) : _requests(manager) {
    UserDataRequests::Install(&_requests);
  }
  ~InstalledUserDataRequests() { UserDataRequests::Install(nullptr); }
  InstalledUserDataRequests(const InstalledUserDataRequests&) = delete;
  InstalledUserDataRequests& operator=(const InstalledUserDataRequests&) = delete;

 private:
  MessageMgrUserDataRequests _requests;
};

}  // namespace Hall
