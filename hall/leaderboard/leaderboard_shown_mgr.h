#pragma once
// The board kinds already popped up once, kept in the user-data text
// "leaderboardsShown" as a JSON list.

#include <string>
#include <vector>

namespace Hall {

class LeaderboardShownMgr {
 public:
  void Load();
  // True the first time for a kind (stored and saved), false afterwards.
  bool CanShow(const std::string& kind);
  const std::vector<std::string>& firstShownKind() const { return _firstShownKind; }

 private:
  std::vector<std::string> _firstShownKind;
};

}  // namespace Hall
