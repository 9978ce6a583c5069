/*
 * Derives a result's state from its seat count and rows on each call, storing nothing.
 */
#include "hall/match/game_result_states.h"

#include <algorithm>

#include "hall/match/ostrel_config.h"

namespace Hall {

using GameMessage::MSGGameResultData;

bool GameResultStates::IsWaiting(const MSGGameResultData& result) {
  // An absent list reads as an empty one.
  if (result.rankList.empty()) return result.pkPlayerCount > 0;
  // Five seats with three rows is waiting; five with five is not.
  return result.pkPlayerCount > static_cast<int>(result.rankList.size());
}

bool GameResultStates::IsCompleted(const MSGGameResultData& result) {
  // Must come first: all_of looks only at the rows present, so three finished rows of five, or no
  // rows at all, would pass. With a player count of 0 and no rows the result does count as
  // completed.
  if (IsWaiting(result)) return false;
  const bool race = Is100Player(result);
  return std::all_of(result.rankList.begin(), result.rankList.end(), [race](const auto& row) {
    const std::string_view status = GameMessage::TextOf(row.status);
    return status == "completed" || (race && status == "claimed");
  });
}

bool GameResultStates::Is100Player(const MSGGameResultData& result) {
  return OstrelConfig::IsHundredPlayer(result.playKind);
}

// The pointer leads into result.rankList, so it is valid only while that result lives and its list
// is unchanged.
const GameMessage::MSGGameResultPlayerData* GameResultStates::OwnRow(const MSGGameResultData& result, int uid) {
  for (const auto& row : result.rankList)
    if (row.uid == uid) return &row;
  return nullptr;
}

int GameResultStates::OwnRank(const MSGGameResultData& result, int uid) {
  const auto* own = OwnRow(result, uid);
  // Without an own row the player is placed last: rank 5 in a match of five.
  return own != nullptr ? own->rank : result.pkPlayerCount;
}

}  // namespace Hall
