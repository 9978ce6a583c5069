#pragma once
// Small rules the records share: the pinned form of a match's sequence id
// (it becomes a preference key, so nothing else may), a ranking's complete
// test, the player's own row and a prize's text.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/messages/match_result_records.h"

namespace Hall::RecordRules {

// "pk" followed by 16 lower-case hex digits.
bool IsPinnedSeqId(std::string_view seqId);
// Every entrant is in and every row reads "completed" or "claimed".
bool IsCompleted(const GameMessage::MSGGameResultData& result);
// The row of `uid`, or null.
const GameMessage::MSGGameResultPlayerData* OwnRow(const GameMessage::MSGGameResultData& result, std::int64_t uid);

// A prize as a row shows it: credits and bonus credits together, then
// diamonds ("1.80 + 2 diamonds"); "" when it pays neither.
std::string RewardText(const std::vector<GameMessage::MSGUnit>& rewards);

}  // namespace Hall::RecordRules
