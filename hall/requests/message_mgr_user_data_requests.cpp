/*
 * Adapts the request manager to the user data store's interface. Three calls pass straight
 * through; only the server time answer is reshaped.
 */
#include "hall/requests/message_mgr_user_data_requests.h"

#include <utility>

namespace Hall {

void MessageMgrUserDataRequests::GetUserData(AnswerTextCall call) { _manager.GetUserData(std::move(call)); }

void MessageMgrUserDataRequests::UpdateUserData(std::string recordJson, DoneCall call) {
  _manager.UpdateUserData(std::move(recordJson), std::move(call));
}

void MessageMgrUserDataRequests::RequestUserBalance(bool showLoading, bool synchronizeUI, bool setExp,
                                                    DoneCall call) {
  _manager.RequestUserBalance(showLoading, synchronizeUI, setExp, std::move(call));
}

void MessageMgrUserDataRequests::RequestServerTime(TimeCall call) {
  // Turns the manager's pointer into a value. A success without data is reported as a failure with
  // a default MSGTimeData, so the receiver needs no null check.
  _manager.RequestServerTime([call = std::move(call)](bool success, const GameMessage::MSGTimeData* time) {
    if (!call) return;
    call(success && time != nullptr, time != nullptr ? *time : GameMessage::MSGTimeData{});
  });
}

}  // namespace Hall
