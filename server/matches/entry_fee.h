#pragma once
// The fee a player states for entering a match, checked against the entry's
// own fee: a credits fee may be paid by any split of credits and bonus
// credits that adds up to it, a diamond fee by diamonds, an advert entry by
// its own fee list (nothing is charged for it). The stated note is never
// taken as such: only a note that pays exactly the entry's fee is accepted.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/messages/game_list_records.h"
#include "server/settings/game_settings.h"

namespace Server {

struct EntryFee {
  bool advert = false;
  // What comes off the balances, as negative deltas; empty for an advert.
  std::vector<UnitAmount> charge;
};

struct FeeCheck {
  std::int32_t code = 0;  // 0 accepted; 4000 a note that does not pay the fee
  std::string message;
  EntryFee fee;
};

bool IsAdvertEntry(const GameMessage::MSGGameData& entry);

FeeCheck CheckEntryFee(const GameMessage::MSGGameData& entry, std::string_view noteText);

}  // namespace Server
