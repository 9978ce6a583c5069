/*
 * Passes each record request on to the request manager and brings the answers into one form. The
 * record list and the race claim arrive as text and go through ReadAs, while the ranking is
 * requested already typed and its callback is handed over unchanged.
 */
#include "hall/records/message_mgr_record_requests.h"

#include "platform/core/json/json_record.h"
#include "platform/core/log.h"

namespace Hall {

namespace {

constexpr std::string_view kTag = "[Records]";

// A text answer read as its record; an unreadable one is a failure, logged.
template <class T>
Protocol::FennicMessageMgr::TextCall ReadAs(const char* what, IRecordRequests::Answer<T> call) {
  // The name is captured as a bare pointer, so callers must pass a string literal or other text
  // that outlives the request. An empty callback is allowed.
  return [what, call = std::move(call)](bool success, const std::string& text) {
    if (!success) {
      if (call) call(false, nullptr);
      return;
    }
    auto record = Platform::Json::Read<T>(text);
    if (!record) {
      Platform::Log::Warning(kTag, what, " answer unreadable: ", record.error());
      if (call) call(false, nullptr);
      return;
    }
    // The record lives only for this call; a receiver that needs it later must copy it.
    if (call) call(true, &*record);
  };
}

}  // namespace

void MessageMgrRecordRequests::GetGameRecords(bool isInit, Answer<GameMessage::MSGGameRecordsDataList> call) {
  _manager.GetGameRecords(isInit, ReadAs("record list", std::move(call)));
}

void MessageMgrRecordRequests::GetRanking(std::int32_t score, std::int32_t pkId, const std::string& pkSeqId,
                                          Answer<GameMessage::MSGGameResultData> call) {
  _manager.GameResultRequest<GameMessage::MSGGameResultData>(score, pkId, pkSeqId, 0, 0, {}, true,
                                                              Protocol::RetryState::Retry, std::move(call));
}

// Fixes the report's kind to "RoundReward" and returns the manager's string to the caller.
std::string MessageMgrRecordRequests::ReportRoundReward(const std::string& pkSeqId, const std::string& orderId,
                                                        int creditsT, int creditsF, int diamond, int exp,
                                                        bool showLoading, std::function<void(bool success)> call) {
  return _manager.RewardReportRequest("RoundReward", pkSeqId, orderId, creditsT, creditsF, diamond, exp, showLoading,
                                      false, std::move(call), true);
}

void MessageMgrRecordRequests::ClaimRace(const std::string& pkSeqId,
                                         Answer<GameMessage::MSGHundredRaceClaimData> call) {
  _manager.Game100PlayerClaimRewardPost(pkSeqId, ReadAs("race claim", std::move(call)));
}

}  // namespace Hall
