#pragma once
// The checks a match record from the server must pass before the hall acts
// on it: it is for the entry asked for, its sequence id has the pinned form
// ("pk" and 16 lower-case hex digits; it becomes a preference key), it
// seats 1 to 100 players and no more than it says, its seed names a deal,
// and its deal is one whole deck, each card once. A record that fails is a
// failed request.

#include <cstdint>
#include <string_view>

#include "platform/core/result.h"
#include "protocol/messages/solitaire_records.h"

namespace Hall {

inline constexpr int kMaxMatchPlayers = 100;
inline constexpr int kDeckCards = 52;

bool IsPinnedSeqId(std::string_view seqId);
Platform::Status CheckMatchRecord(const GameMessage::MSGSolitaireData& record, std::int32_t entryId);

}  // namespace Hall
