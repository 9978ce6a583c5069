#pragma once
// The login's last step loads the player's game record list. The record
// list screens install their loader here; until then, and whenever a load
// fails, the step completes at once, so signing in never stops short of
// the hall waiting for records.

#include <functional>

namespace Hall {

class IGameRecordList {
 public:
  virtual ~IGameRecordList() = default;
  // Runs `done` exactly once, when the list is in or has failed to load.
  virtual void Load(std::function<void()> done) = 0;
};

class GameRecordList {
 public:
  // The installed loader, or one that completes at once.
  static IGameRecordList& Current();
  // Not owned; null puts the default back.
  static void Install(IGameRecordList* list);
};

}  // namespace Hall
