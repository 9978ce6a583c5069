#pragma once
// The rankings of the player's matches kept on the device: an in-memory copy
// per match, and each kept ranking stored as the JSON of its result under
// its `pkSeqId`, with the list of kept ids under "LocalDetailDataSeqIds". A
// copy counts only while it is valid: the match completed, with the
// player's own row at the rank the record names. Only ids of the pinned
// form ever become preference keys.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "hall/records/record_requests.h"
#include "protocol/messages/game_record_records.h"
#include "protocol/messages/match_result_records.h"

namespace Hall {

class GameRecordDetailSystem {
 public:
  static constexpr const char* kSeqIdsKey = "LocalDetailDataSeqIds";
  static constexpr const char* kRetryTip = "something error, need retry";
  using DataCall = std::function<void(bool fromServer, const GameMessage::MSGGameResultData& result)>;

  // Reads the kept ids; `requests` and `hooks` (not owned) must outlive it.
  GameRecordDetailSystem(IRecordRequests& requests, const RecordHallHooks& hooks, std::int64_t selfUid);

  // Answers a valid kept copy at once, else asks the server (a failure
  // shows the retry tip and answers nothing).
  void GetDetailData(const GameMessage::MSGGameRecordData& record, DataCall dataCall);
  void LocalDetailDataAdd(const std::string& seqId, const GameMessage::MSGGameResultData& result);
  void LocalDetailDataRemove(const std::string& seqId);
  // Forgets every kept ranking whose id is not in the list.
  void UpdateVaildPKSeqIds(const std::vector<std::string>& latestPKSeqIds);
  bool DetailDataValid(const std::string& pkResult, const GameMessage::MSGGameResultData& result) const;

  const std::vector<std::string>& localDetailDataSeqIds() const { return _localDetailDataSeqIds; }
  bool InMemory(const std::string& seqId) const { return _detailData.contains(seqId); }

 private:
  void StoreIds() const;

  IRecordRequests& _requests;
  const RecordHallHooks& _hooks;
  std::int64_t _selfUid;
  std::vector<std::string> _localDetailDataSeqIds;
  std::map<std::string, GameMessage::MSGGameResultData, std::less<>> _detailData;
};

}  // namespace Hall
