#pragma once
// The states of a match result: waiting (not every seat is taken yet),
// completed (every seat has finished: a race's rows may also read
// "claimed", its prize waiting for the player), pending (everyone is
// seated, someone still plays), and whether it is a race of 100 players.

#include "protocol/messages/match_result_records.h"

namespace Hall {

struct GameResultStates {
  static bool IsWaiting(const GameMessage::MSGGameResultData& result);
  static bool IsCompleted(const GameMessage::MSGGameResultData& result);
  static bool IsPending(const GameMessage::MSGGameResultData& result) {
    return !IsWaiting(result) && !IsCompleted(result);
  }
  static bool Is100Player(const GameMessage::MSGGameResultData& result);
  // The player's own row (by user id), or null.
  static const GameMessage::MSGGameResultPlayerData* OwnRow(const GameMessage::MSGGameResultData& result, int uid);
  // The player's rank: the own row's, else the match's player count.
  static int OwnRank(const GameMessage::MSGGameResultData& result, int uid);
};

}  // namespace Hall
