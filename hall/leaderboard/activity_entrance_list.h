#pragma once
// The activity entrance list: fetched on request, kept whole, announced
// with GameActivityEntranceData (3064). A failed fetch keeps the last list
// and announces nothing.

#include <functional>
#include <vector>

#include "protocol/messages/leaderboard_records.h"

namespace Hall {

class ActivityEntranceList {
 public:
  using Answer = std::function<void(bool success, const GameMessage::MSGGameActivityEntranceData* data)>;
  using Request = std::function<void(Answer)>;

  static ActivityEntranceList& Instance();

  // The request (the request manager's entrance-list call; empty: none).
  void Use(Request request);
  void FetchEntranceList();
  const std::vector<GameMessage::MSGEntranceData>& GetAllEntranceData() const { return _entrances; }

 private:
  Request _request;
  std::vector<GameMessage::MSGEntranceData> _entrances;
  unsigned _generation = 0;
};

}  // namespace Hall
