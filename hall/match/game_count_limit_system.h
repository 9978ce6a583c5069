#pragma once
// When an advert-paid entry may be played again: each such entry waits its
// `advIntervalTime` after a match, per entry, or for all advert entries at
// once when the server shares one interval. The per-entry list is kept as
// JSON text in the user data record (GamesCountInfos).

#include <cstdint>
#include <vector>

#include "platform/core/json/json_record.h"

namespace Hall {

struct MSGClientGameCountInfo {
  std::int32_t gameId = 0;
  double canGameSeconds = 0;  // server time (s since the epoch) from which it may be played
  FENNIC_JSON_FIELDS(gameId, canGameSeconds)
  bool operator==(const MSGClientGameCountInfo&) const = default;
};

class GameCountLimitSystem {
 public:
  static GameCountLimitSystem& Instance();

  // Reads the list from the user data (empty text: an empty list; a text
  // that does not read is logged and gives an empty list).
  void Init();
  // Starts the interval of entry `gameId` from the server time now.
  void GameCountAdd(std::int32_t gameId);
  // When the entry may be played again; 0 when it may be now.
  double CanGameSeconds(std::int32_t gameId) const;

  std::vector<MSGClientGameCountInfo> gameCountInfo;
};

}  // namespace Hall
