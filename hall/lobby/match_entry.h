#pragma once
// Where a lobby tile's play tap goes: the match entry, which asks the server
// for a seat at the entry and opens the table. Until the match flow installs
// itself the fallback only logs the tap.

#include "hall/userdata/service_slot.h"
#include "protocol/messages/game_list_records.h"

namespace Hall {

class IMatchEntry {
 public:
  virtual ~IMatchEntry() = default;
  virtual void RequestGame(const GameMessage::MSGGameData& entry) = 0;

  static IMatchEntry& Fallback();
};

using MatchEntry = ServiceSlot<IMatchEntry>;

}  // namespace Hall
