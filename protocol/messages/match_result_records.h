#pragma once
// What a player pays to enter a match (the `note` of the match-data
// request), and a match's ranking as the result request answers it.

#include <cstdint>
#include <vector>

#include "protocol/messages/common_records.h"
#include "protocol/messages/game_list_records.h"

namespace GameMessage {

// The fee as the player pays it: "credits", "bonus_credits" and "diamond"
// parts, or an advert entry's own fee list.
struct MSGGameNoteData {
  std::vector<MSGUnit> entryFee;
  FENNIC_JSON_FIELDS(entryFee)
  bool operator==(const MSGGameNoteData&) const = default;
};

// One ranked seat. `status` is "processing", "completed" or "claimed".
struct MSGGameResultPlayerData {
  Text avatar;
  std::int32_t frameId = 0;
  Text name;
  std::int32_t uid = 0;
  std::int32_t score = 0;
  std::int32_t rank = 0;
  std::vector<MSGUnit> rewards;
  std::int32_t skinId = 0;
  Text note;
  Text status;
  FENNIC_JSON_FIELDS(avatar, frameId, name, uid, score, rank, rewards, skinId, note, status)
  bool operator==(const MSGGameResultPlayerData&) const = default;
};

// A match's result. `gradeRewards` is the prize of each rank from 1 to the
// highest rank the entry names, then one list for every lower rank.
struct MSGGameResultData {
  std::int32_t pkPlayerCount = 0;
  ESolitaireGameItemType playKind{};
  std::vector<std::vector<MSGUnit>> gradeRewards;
  Text title;
  Text resultId;
  std::int32_t pkId = 0;
  Text pkSeqId;
  std::int64_t createTime = 0;  // ms since the epoch
  Text createDate;
  std::vector<MSGGameResultPlayerData> rankList;
  FENNIC_JSON_FIELDS(pkPlayerCount, playKind, gradeRewards, title, resultId, pkId, pkSeqId, createTime, createDate,
                     rankList)
  bool operator==(const MSGGameResultData&) const = default;
};

}  // namespace GameMessage
