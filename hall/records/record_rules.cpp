#include "hall/records/record_rules.h"

namespace Hall::RecordRules {

bool IsPinnedSeqId(std::string_view seqId) {
  if (seqId.size() != 18 || seqId.substr(0, 2) != "pk") return false;
  for (char c : seqId.substr(2)) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

bool IsCompleted(const GameMessage::MSGGameResultData& result) {
  if (result.rankList.empty() || static_cast<std::int32_t>(result.rankList.size()) < result.pkPlayerCount) return false;
  for (const auto& row : result.rankList) {
    const auto status = GameMessage::TextOf(row.status);
    if (status != "completed" && status != "claimed") return false;
  }
  return true;
}

const GameMessage::MSGGameResultPlayerData* OwnRow(const GameMessage::MSGGameResultData& result, std::int64_t uid) {
  for (const auto& row : result.rankList) {
    if (row.uid == uid) return &row;
  }
  return nullptr;
}

}  // namespace Hall::RecordRules
