#pragma once
// The match records: one match as one player sees it, the record list the
// server answers (each record in exactly one list), and a race claim's answer.

#include <cstdint>
#include <vector>

#include "protocol/messages/common_records.h"

namespace GameMessage {

// `status` is "processing", "completed" or "claimed" (a race prize waiting
// for its claim); `pkResult` is the player's rank as text, "" while unknown.
struct MSGGameRecordData {
  std::int64_t createTime = 0;  // ms since the epoch
  Text createDate;
  std::int32_t pkScore = 0;
  Text pkResult;
  std::int32_t skinId = 0;
  Text title;
  Text pkSeqId;
  std::int32_t pkId = 0;
  Text status;
  std::vector<MSGUnit> rewards;
  std::int32_t uid = 0;
  Text userName;
  Text avatar;
  Text note;
  FENNIC_JSON_FIELDS(createTime, createDate, pkScore, pkResult, skinId, title, pkSeqId, pkId, status, rewards, uid,
                     userName, avatar, note)
  bool operator==(const MSGGameRecordData&) const = default;
};

// `notAwardedList`: open, and completed but not collected; `claimList`: races
// awaiting a claim; `awardedList`: collected or nothing to pay, newest first.
struct MSGGameRecordsDataList {
  std::vector<MSGGameRecordData> notAwardedList;
  std::vector<MSGGameRecordData> awardedList;
  std::vector<MSGGameRecordData> claimList;
  FENNIC_JSON_FIELDS(notAwardedList, awardedList, claimList)
  bool operator==(const MSGGameRecordsDataList&) const = default;
};

// A race claim's answer: what this claim credited (empty on a repeat) and
// the balances afterwards.
struct MSGHundredRaceClaimData {
  std::vector<MSGUnit> rewards;
  std::vector<MSGUnit> assets;
  FENNIC_JSON_FIELDS(rewards, assets)
  bool operator==(const MSGHundredRaceClaimData&) const = default;
};

}  // namespace GameMessage
