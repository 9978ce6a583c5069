/*
 * Adapts the request manager to the interface the record systems use, so they depend on
 * IRecordRequests alone. It keeps no state between calls beyond the reference to the manager.
 */
#pragma once
// The record requests through the request manager.

#include "hall/records/record_requests.h"
#include "protocol/requests/fennic_message_mgr.h"

namespace Hall {

class MessageMgrRecordRequests final : public IRecordRequests {
 public:
  // The manager is not owned and must outlive this object, because every request goes through the
  // stored reference.
  explicit MessageMgrRecordRequests(Protocol::FennicMessageMgr& manager) : _manager(manager) {}

  void GetGameRecords(bool isInit, Answer<GameMessage::MSGGameRecordsDataList> call) override;
  void GetRanking(std::int32_t score, std::int32_t pkId, const std::string& pkSeqId,
                  Answer<GameMessage::MSGGameResultData> call) override;
  std::string ReportRoundReward(const std::string& pkSeqId, const std::string& orderId, int creditsT, int creditsF,
                                int diamond, int exp, bool showLoading, std::function<void(bool success)> call) override;
  void ClaimRace(const std::string& pkSeqId, Answer<GameMessage::MSGHundredRaceClaimData> call) override;

 private:
  Protocol::FennicMessageMgr& _manager;
};

}  // namespace Hall
