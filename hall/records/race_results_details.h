#pragma once
// What the hundred-player race results show and do, apart from their
// scene objects: the ranking with the player's row pinned whenever it is
// scrolled out of view, the prize page, the claim (a prize waiting reads
// "claimed" on the player's row; the server pays it once) and the closing
// rules. Main thread.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "hall/records/record_requests.h"
#include "protocol/messages/match_result_records.h"

namespace Hall {

// One row of the prize page: the ranks it covers and their prize.
struct RaceRewardRow {
  std::string ranks;  // "1", "2", ...; the last row "K+" for every rank from K on
  std::vector<GameMessage::MSGUnit> rewards;
  bool operator==(const RaceRewardRow&) const = default;
};

struct RaceResultsHooks {
  // After a successful claim: the records again and the balances from the
  // server.
  std::function<void()> refreshRecords;
  std::function<void()> syncBalances;
  // The reward flight: credits, bonus credits, diamonds, experience.
  std::function<void(int creditsT, int creditsF, int diamond, int exp)> flyRewards;
  // The match-end offer for a rank; `done` gets the offer's extra bonus
  // credits (0 without one).
  std::function<void(int rank, std::function<void(int roundAdReward)> done)> offerRoundOver;
  std::function<void(int exp)> addExperience;
  std::function<void()> close;
};

class RaceResultsDetails {
 public:
  static constexpr int Fixed100PlayerRewardsCount = 12;
  static constexpr int RoundOverExperience = 20;

  RaceResultsDetails(IRecordRequests& requests, RaceResultsHooks hooks) : _requests(requests), _hooks(std::move(hooks)) {}

  void SetData(bool isRoundOver, bool isNoviceGuide, const GameMessage::MSGGameResultData& result, std::int64_t selfId);
  static bool IsRewardToBeClaimed(const GameMessage::MSGGameResultData& result, std::int64_t selfId);

  // Rows 1 … min(12, L − 1) show entries 0 …, then one row for every lower
  // rank shows the last entry; no entry shows twice.
  static std::vector<RaceRewardRow> RewardRows(const std::vector<std::vector<GameMessage::MSGUnit>>& gradeRewards);

  // The per-frame check on the rank page: the pinned row shows exactly when
  // the player's row lies outside the visible rows [first, last].
  bool PinnedRowShown(int firstVisible, int lastVisible) const {
    return _selfIndex >= 0 && (_selfIndex < firstVisible || _selfIndex > lastVisible);
  }

  void OnClickedClaimButton();
  void OnClose();

  const GameMessage::MSGGameResultData& resultData() const { return _resultData; }
  int playersCount() const { return _playersCount; }
  int selfIndexInLoopListView() const { return _selfIndex; }
  bool claimShown() const { return _claimShown; }
  bool fromRoundOver() const { return _fromRoundOver; }
  const std::vector<RaceRewardRow>& rewardsPageDisplayList() const { return _rewardRows; }

 private:
  IRecordRequests& _requests;
  RaceResultsHooks _hooks;
  GameMessage::MSGGameResultData _resultData;
  std::int64_t _selfId = 0;
  int _playersCount = 0;
  int _selfIndex = -1;
  bool _claimShown = false;
  bool _claimSent = false;
  bool _fromRoundOver = false;
  std::vector<RaceRewardRow> _rewardRows;
  std::uint64_t _generation = 0;
};

}  // namespace Hall
