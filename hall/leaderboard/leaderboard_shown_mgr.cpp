/*
 * Remembers across sessions which boards have popped up, as a list read by Load and extended by
 * CanShow.
 */
#include "hall/leaderboard/leaderboard_shown_mgr.h"

#include <algorithm>

#include "hall/userdata/data_manager.h"
#include "platform/core/json/json_record.h"
#include "platform/core/log.h"

namespace Hall {

void LeaderboardShownMgr::Load() {
  // Cleared first, so missing or unreadable text leaves an empty list.
  _firstShownKind.clear();
  const std::string& text = DataManager::Instance().LeaderboardsShown();
  if (text.empty()) return;
  auto kinds = Platform::Json::Read<std::vector<std::string>>(text);
  if (!kinds) {
    Platform::Log::Warning("[LeaderboardShownMgr]", "the shown boards' list is unreadable and starts empty: ",
                           kinds.error());
    return;
  }
  _firstShownKind = std::move(kinds).value();
}

// Asking changes the answer: a true result is recorded and saved at once, so call it when the
// board will really be shown.
bool LeaderboardShownMgr::CanShow(const std::string& kind) {
  if (std::find(_firstShownKind.begin(), _firstShownKind.end(), kind) != _firstShownKind.end()) return false;
  _firstShownKind.push_back(kind);
  DataManager::Instance().SetLeaderboardsShown(Platform::Json::Write(_firstShownKind));
  DataManager::Instance().SaveData();
  return true;
}

}  // namespace Hall
