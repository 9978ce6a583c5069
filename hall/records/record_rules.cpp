/*
 * Stateless checks and lookups over a race result, plus the prize text that the panel's rows show.
 */
#include "hall/records/record_rules.h"

#include "hall/text/number_expand.h"
#include "hall/zone/game_zone.h"

namespace Hall::RecordRules {

// The length test comes first, so substr(2) holds exactly 16 characters; "pk" with upper-case
// digits fails.
bool IsPinnedSeqId(std::string_view seqId) {
  if (seqId.size() != 18 || seqId.substr(0, 2) != "pk") return false;
  for (char c : seqId.substr(2)) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

// An empty ranking is never complete, even for zero players. With 99 rows for 100 players the size
// test already fails.
bool IsCompleted(const GameMessage::MSGGameResultData& result) {
  if (result.rankList.empty() || static_cast<std::int32_t>(result.rankList.size()) < result.pkPlayerCount) return false;
  for (const auto& row : result.rankList) {
    const auto status = GameMessage::TextOf(row.status);
    if (status != "completed" && status != "claimed") return false;
  }
  return true;
}

// The pointer leads into result.rankList, so it lasts only as long as that list stays unchanged.
const GameMessage::MSGGameResultPlayerData* OwnRow(const GameMessage::MSGGameResultData& result, std::int64_t uid) {
  for (const auto& row : result.rankList) {
    if (row.uid == uid) return &row;
  }
  return nullptr;
}

std::string RewardText(const std::vector<GameMessage::MSGUnit>& rewards) {
  ConvertedAssets assets;
  if (!GameZone::ConvertAssets(&rewards, assets)) return "";
  std::string text;
  // Both kinds are summed in hundredths: 150 and 30 give 180, shown as "1.80".
  const int credits = assets.creditsT + assets.creditsF;
  if (credits > 0) text = NumberExpand::ToCredits(credits);
  if (assets.diamond > 0) text += (text.empty() ? "" : " + ") + std::to_string(assets.diamond) + " diamonds";
  return text;
}

}  // namespace Hall::RecordRules
