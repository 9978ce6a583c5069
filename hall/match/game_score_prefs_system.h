#pragma once
// The running match's score, kept in the stored preferences under the
// match's sequence id + "_score" while the result is not yet accepted, so a
// match the app lost is still submitted later from the records. The table
// reports every change of its score here.

#include <string>

namespace Hall {

class GameScorePrefsSystem {
 public:
  static GameScorePrefsSystem& Instance();

  void StartGame(const std::string& seqId) { nowGameSeqId = seqId; }
  // Stores the score of the running match; nothing without one.
  void UpdateGameScore(int score);
  // The stored score of `seqId` (0 when none); that match becomes the running one.
  int GetGameScore(const std::string& seqId);
  void ClearGameScore(const std::string& seqId);
  void GameCompleted() { nowGameSeqId.clear(); }

  static std::string ScoreKey(const std::string& seqId) { return seqId + "_score"; }

  std::string nowGameSeqId;
};

}  // namespace Hall
