#pragma once
// Small rules the records share: the pinned form of a match's sequence id
// (it becomes a preference key, so nothing else may), a ranking's complete
// test and the player's own row.

#include <cstdint>
#include <string_view>

#include "protocol/messages/match_result_records.h"

namespace Hall::RecordRules {

// "pk" followed by 16 lower-case hex digits.
bool IsPinnedSeqId(std::string_view seqId);
// Every entrant is in and every row reads "completed" or "claimed".
bool IsCompleted(const GameMessage::MSGGameResultData& result);
// The row of `uid`, or null.
const GameMessage::MSGGameResultPlayerData* OwnRow(const GameMessage::MSGGameResultData& result, std::int64_t uid);

}  // namespace Hall::RecordRules
