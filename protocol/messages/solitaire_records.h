#pragma once
// The match record of a solitaire match, as the match-data request returns
// it: the deal every seat plays and the seats taken so far.

#include <cstdint>
#include <vector>

#include "protocol/messages/common_records.h"

namespace GameMessage {

// One seat of a match (bots included).
struct MSGGamePlayerData {
  std::int32_t id = 0;
  std::int32_t pkId = 0;
  Text pkSeqId;
  Text avatar;  // a built-in avatar number as text, or a picture address
  std::int32_t uid = 0;
  Text userName;
  std::int32_t skinId = 0;
  Text note;
  FENNIC_JSON_FIELDS(id, pkId, pkSeqId, avatar, uid, userName, skinId, note)
  bool operator==(const MSGGamePlayerData&) const = default;
};

// `balls` is the deal: element i is the card number card object i shows.
// `id` is the lobby entry, `gameId` the deal's seed, `pkSeqId` "pk" and 16
// lower-case hex digits.
struct MSGSolitaireData {
  std::vector<std::int32_t> balls;
  std::int32_t id = 0;
  Text title;
  Text pkSeqId;
  std::int32_t playerCount = 0;
  std::int32_t gameId = 0;
  std::vector<MSGGamePlayerData> pkUserList;
  FENNIC_JSON_FIELDS(balls, id, title, pkSeqId, playerCount, gameId, pkUserList)
  bool operator==(const MSGSolitaireData&) const = default;
};

}  // namespace GameMessage
