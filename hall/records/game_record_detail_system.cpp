/*
 * Serves match rankings from memory first, then from player preferences, then from the server. The
 * constructor restores only the list of kept ids; GetDetailData reads a stored ranking when it is
 * first asked for and puts it in the memory map. A copy is checked against the record before use,
 * and one that fails is removed before the server is asked. The map holds no id that is absent
 * from the list, so adding, removing and pruning change both and then store the list.
 */
#include "hall/records/game_record_detail_system.h"

#include <algorithm>

#include "hall/records/record_rules.h"
#include "platform/core/json/json_record.h"
#include "platform/core/log.h"
#include "platform/core/player_prefs.h"

namespace Hall {

namespace {

constexpr std::string_view kTag = "[GameRecordDetail]";

using GameMessage::MSGGameResultData;
using GameMessage::TextOf;

}  // namespace

GameRecordDetailSystem::GameRecordDetailSystem(IRecordRequests& requests, const RecordHallHooks& hooks,
                                               std::int64_t selfUid)
    : _requests(requests), _hooks(hooks), _selfUid(selfUid) {
  const std::string stored = Platform::PlayerPrefs::GetString(kSeqIdsKey);
  if (stored.empty()) return;
  auto ids = Platform::Json::Read<std::vector<std::string>>(stored);
  if (!ids) {
    Platform::Log::Warning(kTag, "the kept ranking list is unreadable and starts empty: ", ids.error());
    return;
  }
  // Every listed id later serves as a preference key to read or delete, so other forms are dropped
  // here and a duplicate is taken once. The stored text stays as it was until the next StoreIds.
  for (std::string& id : *ids) {
    if (!RecordRules::IsPinnedSeqId(id)) {
      Platform::Log::Warning(kTag, "a kept ranking id of another form is dropped");
      continue;
    }
    if (std::find(_localDetailDataSeqIds.begin(), _localDetailDataSeqIds.end(), id) == _localDetailDataSeqIds.end())
      _localDetailDataSeqIds.push_back(std::move(id));
  }
}

// Ranks are compared as text: an own row at rank 2 matches only "2". An empty pkResult matches
// nothing, so a record without a rank is never answered from a kept copy.
bool GameRecordDetailSystem::DetailDataValid(const std::string& pkResult, const MSGGameResultData& result) const {
  if (!RecordRules::IsCompleted(result)) return false;
  const auto* own = RecordRules::OwnRow(result, _selfUid);
  return own != nullptr && std::to_string(own->rank) == pkResult;
}

void GameRecordDetailSystem::GetDetailData(const GameMessage::MSGGameRecordData& record, DataCall dataCall) {
  const std::string seqId(TextOf(record.pkSeqId));
  const std::string pkResult(TextOf(record.pkResult));
  if (auto found = _detailData.find(seqId); found != _detailData.end()) {
    if (DetailDataValid(pkResult, found->second)) {
      // The call gets a copy because it may come back into this system and erase the map entry.
      const MSGGameResultData copy = found->second;
      if (dataCall) dataCall(false, copy);
      return;
    }
    // LocalDetailDataAdd refuses an id already in memory, so the invalid copy must go first or the
    // server's answer would not be kept.
    LocalDetailDataRemove(seqId);
  } else if (std::find(_localDetailDataSeqIds.begin(), _localDetailDataSeqIds.end(), seqId) !=
             _localDetailDataSeqIds.end()) {
    auto stored = Platform::Json::Read<MSGGameResultData>(Platform::PlayerPrefs::GetString(seqId));
    if (stored && DetailDataValid(pkResult, *stored)) {
      _detailData.emplace(seqId, *stored);
      if (dataCall) dataCall(false, *stored);
      return;
    }
    LocalDetailDataRemove(seqId);
  }
  if (!RecordRules::IsPinnedSeqId(seqId)) {
    Platform::Log::Warning(kTag, "a record of another id form has no ranking to ask for");
    return;
  }
  std::int32_t score = record.pkScore;
  // A score of 0 counts as missing and gives way to the kept one. The kept score is cleared only
  // after a success, so a repeat after a failure can still send it.
  if (score == 0 && _hooks.keptScore) score = _hooks.keptScore(seqId);
  _requests.GetRanking(score, record.pkId, seqId,
                       [this, seqId, dataCall = std::move(dataCall)](bool success, const MSGGameResultData* result) {
                         if (!success || result == nullptr) {
                           if (_hooks.showTip) _hooks.showTip(kRetryTip);
                           return;
                         }
                         if (_hooks.clearKeptScore) _hooks.clearKeptScore(seqId);
                         LocalDetailDataAdd(seqId, *result);
                         if (dataCall) dataCall(true, *result);
                       });
}

void GameRecordDetailSystem::LocalDetailDataAdd(const std::string& seqId, const MSGGameResultData& result) {
  if (!RecordRules::IsPinnedSeqId(seqId)) {
    Platform::Log::Warning(kTag, "a ranking of another id form is not kept");
    return;
  }
  if (_detailData.contains(seqId)) {
    Platform::Log::Info(kTag, "detailData contains same key !!!!!!");
    return;
  }
  _detailData.emplace(seqId, result);
  // An id restored by the constructor may be listed without being in memory; its stored ranking is
  // then overwritten and the list does not grow.
  if (std::find(_localDetailDataSeqIds.begin(), _localDetailDataSeqIds.end(), seqId) == _localDetailDataSeqIds.end())
    _localDetailDataSeqIds.push_back(seqId);
  Platform::PlayerPrefs::SetString(seqId, Platform::Json::Write(result));
  StoreIds();
}

void GameRecordDetailSystem::LocalDetailDataRemove(const std::string& seqId) {
  _detailData.erase(seqId);
  const auto kept = std::find(_localDetailDataSeqIds.begin(), _localDetailDataSeqIds.end(), seqId);
  if (kept == _localDetailDataSeqIds.end()) return;
  _localDetailDataSeqIds.erase(kept);
  Platform::PlayerPrefs::DeleteKey(seqId);
  StoreIds();
}

// With A, B and C kept and B and D in the latest list, A and C are forgotten and D is not fetched.
// An empty latest list forgets everything.
void GameRecordDetailSystem::UpdateVaildPKSeqIds(const std::vector<std::string>& latestPKSeqIds) {
  std::vector<std::string> stale;
  for (const std::string& id : _localDetailDataSeqIds) {
    if (std::find(latestPKSeqIds.begin(), latestPKSeqIds.end(), id) == latestPKSeqIds.end()) stale.push_back(id);
  }
  for (const std::string& id : stale) {
    _detailData.erase(id);
    Platform::PlayerPrefs::DeleteKey(id);
  }
  std::erase_if(_localDetailDataSeqIds, [&](const std::string& id) {
    return std::find(stale.begin(), stale.end(), id) != stale.end();
  });
  StoreIds();
}

void GameRecordDetailSystem::StoreIds() const {
  Platform::PlayerPrefs::SetString(kSeqIdsKey, Platform::Json::Write(_localDetailDataSeqIds));
}

}  // namespace Hall
