/*
 * Holds the state behind a race's result page: the reward table, the player's own row, the claim
 * and the offer made on closing. SetData must come first, as the claim and the close work on the
 * result it stores. A generation number, raised by SetData and OnClose, ties a claim's answer to
 * the showing that sent it.
 */
#include "hall/records/race_results_details.h"

#include <algorithm>

#include "hall/records/record_rules.h"
#include "hall/zone/game_zone.h"

namespace Hall {

using GameMessage::TextOf;

bool RaceResultsDetails::IsRewardToBeClaimed(const GameMessage::MSGGameResultData& result, std::int64_t selfId) {
  const auto* own = RecordRules::OwnRow(result, selfId);
  return own != nullptr && TextOf(own->status) == "claimed";
}

std::vector<RaceRewardRow> RaceResultsDetails::RewardRows(
    const std::vector<std::vector<GameMessage::MSGUnit>>& gradeRewards) {
  std::vector<RaceRewardRow> rows;
  if (gradeRewards.empty()) return rows;
  // The last entry is held back for the open-ended row. Four entries give "1", "2", "3" and "4+"
  // while the fixed count is at least 3; a single entry gives just "1+".
  const int ranked = std::min<int>(Fixed100PlayerRewardsCount, static_cast<int>(gradeRewards.size()) - 1);
  for (int i = 0; i < ranked; ++i) rows.push_back({std::to_string(i + 1), gradeRewards[static_cast<std::size_t>(i)]});
  // The last entry is the prize of every rank after the ones the list names.
  rows.push_back({std::to_string(gradeRewards.size()) + "+", gradeRewards.back()});
  return rows;
}

void RaceResultsDetails::SetData(bool isRoundOver, bool, const GameMessage::MSGGameResultData& result,
                                 std::int64_t selfId) {
  ++_generation;
  _resultData = result;
  _selfId = selfId;
  _playersCount = static_cast<int>(result.rankList.size());
  _selfIndex = -1;
  for (int i = 0; i < _playersCount; ++i) {
    if (result.rankList[static_cast<std::size_t>(i)].uid == selfId) {
      _selfIndex = i;
      break;
    }
  }
  _claimShown = IsRewardToBeClaimed(result, selfId);
  _claimSent = false;
  _fromRoundOver = isRoundOver;
  _rewardRows = RewardRows(result.gradeRewards);
}

void RaceResultsDetails::OnClickedClaimButton() {
  // One claim at a time: further clicks do nothing until a failure clears the flag or SetData
  // starts anew.
  if (!_claimShown || _claimSent) return;
  _claimSent = true;
  const std::uint64_t generation = _generation;
  _requests.ClaimRace(std::string(TextOf(_resultData.pkSeqId)),
                      [this, generation](bool success, const GameMessage::MSGHundredRaceClaimData* claim) {
                        // An answer that comes after a close or a new SetData is dropped whole, so
                        // it cannot close or change a later showing.
                        if (generation != _generation) return;
                        if (success && claim != nullptr) {
                          _claimShown = false;
                          if (_hooks.refreshRecords) _hooks.refreshRecords();
                          if (_hooks.syncBalances) _hooks.syncBalances();
                          // What this claim credited: nothing on a repeat.
                          ConvertedAssets credited;
                          if (GameZone::ConvertAssets(&claim->rewards, credited) && _hooks.flyRewards)
                            _hooks.flyRewards(credited.creditsT, credited.creditsF, credited.diamond, credited.exp);
                        } else {
                          // Nothing was paid: the race stays claimable from the records.
                          _claimSent = false;
                        }
                        if (_hooks.close) _hooks.close();
                      });
}

void RaceResultsDetails::OnClose() {
  ++_generation;
  if (!_fromRoundOver) return;
  // Cleared before the offer is made, so closing again does not repeat it.
  _fromRoundOver = false;
  const auto* own = _selfIndex >= 0 ? &_resultData.rankList[static_cast<std::size_t>(_selfIndex)] : nullptr;
  // A player without a row in the ranking is offered the round as last, at the match's player
  // count.
  const int rank = own != nullptr ? own->rank : _resultData.pkPlayerCount;
  if (!_hooks.offerRoundOver) return;
  // A race prize is paid only by its claim, so the closing flight carries
  // the offer's bonus and the round's experience, never the prize.
  _hooks.offerRoundOver(rank, [hooks = _hooks](int roundAdReward) {
    // The hooks were copied into this callback, so it does not need the page to exist when the
    // offer ends.
    if (hooks.addExperience) hooks.addExperience(RoundOverExperience);
    if (hooks.flyRewards) hooks.flyRewards(0, roundAdReward, 0, RoundOverExperience);
  });
}

}  // namespace Hall
