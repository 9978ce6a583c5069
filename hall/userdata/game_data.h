#pragma once
// Class-wide match slots: the last start-up payload, the lobby entry of the
// running match and its match record with the deal, and the ball game's
// entry. The hall fills them before it opens a table; the table reads them.

#include <optional>
#include <string>
#include <vector>

#include "protocol/messages/game_base_records.h"
#include "protocol/messages/game_list_records.h"
#include "protocol/messages/solitaire_records.h"

namespace Hall {

class GameData {
 public:
  static inline std::optional<GameMessage::MSGGameBaseData> BaseData;
  static inline std::optional<GameMessage::MSGGameData> GamingData;
  static inline std::optional<GameMessage::MSGSolitaireData> SolitaireData;
  static inline int BouncingBallGameIdx = 0;
  static inline int BouncingBallGameId = 0;
  static inline bool BouncingBallGameEnterWithAd = false;
  static inline bool BouncingBallGameEnterCreditsExchange = false;

  static void ClearGamingData() { GamingData.reset(); }

  // The running match's seats and sequence id, from the solitaire slot (the
  // only kind this hall hosts); false with 0, no seats and "" without one.
  static bool TryGetGamePlayers(int& count, std::vector<GameMessage::MSGGamePlayerData>& players);
  static bool TryGetGameSeqId(std::string& seqId);
};

}  // namespace Hall
