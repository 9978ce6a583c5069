/*
 * Fetches the activity entrances through a request set from outside, keeps the last good list and
 * announces it by event. Use must come before FetchEntranceList, which does nothing without a
 * request.
 */
#include "hall/leaderboard/activity_entrance_list.h"

#include "framework/event_ids.h"
#include "framework/uni_event.h"
#include "platform/core/log.h"

namespace Hall {

ActivityEntranceList& ActivityEntranceList::Instance() {
  static ActivityEntranceList list;
  return list;
}

void ActivityEntranceList::Use(Request request) {
  _request = std::move(request);
  _entrances.clear();
  // Answers to requests made before this point carry the old number and are dropped.
  ++_generation;
}

void ActivityEntranceList::FetchEntranceList() {
  if (!_request) return;
  const unsigned generation = _generation;
  _request([this, generation](bool success, const GameMessage::MSGGameActivityEntranceData* data) {
    if (generation != _generation) return;
    if (!success || data == nullptr) {
      Platform::Log::Warning("[ActivityEntranceList]", "the entrance list fetch failed; the last list stays");
      return;
    }
    // Stored before the event, because listeners read the list back through GetAllEntranceData.
    _entrances = data->entranceDataList;
    ClientFramework::UniEvent::Run<>(ClientFramework::GameEventType::GameActivityEntranceData);
  });
}

}  // namespace Hall
