#include "hall/userdata/game_data.h"

namespace Hall {

bool GameData::TryGetGamePlayers(int& count, std::vector<GameMessage::MSGGamePlayerData>& players) {
  if (!SolitaireData) {
    count = 0;
    players.clear();
    return false;
  }
  count = SolitaireData->playerCount;
  players = SolitaireData->pkUserList;
  return true;
}

bool GameData::TryGetGameSeqId(std::string& seqId) {
  if (!SolitaireData) {
    seqId.clear();
    return false;
  }
  seqId = std::string(GameMessage::TextOf(SolitaireData->pkSeqId));
  return true;
}

}  // namespace Hall
