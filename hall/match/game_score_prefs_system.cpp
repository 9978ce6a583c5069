/*
 * Reads, writes and deletes one integer preference per match; the write takes its key from
 * nowGameSeqId, so StartGame or GetGameScore has to name the match before a reported score is
 * kept.
 */
#include "hall/match/game_score_prefs_system.h"

#include "platform/core/player_prefs.h"

namespace Hall {

GameScorePrefsSystem& GameScorePrefsSystem::Instance() {
  static GameScorePrefsSystem system;
  return system;
}

void GameScorePrefsSystem::UpdateGameScore(int score) {
  if (nowGameSeqId.empty()) return;
  Platform::PlayerPrefs::SetInt(ScoreKey(nowGameSeqId), score);
}

int GameScorePrefsSystem::GetGameScore(const std::string& seqId) {
  nowGameSeqId = seqId;
  return Platform::PlayerPrefs::GetInt(ScoreKey(seqId), 0);
}

void GameScorePrefsSystem::ClearGameScore(const std::string& seqId) { Platform::PlayerPrefs::DeleteKey(ScoreKey(seqId)); }

}  // namespace Hall
