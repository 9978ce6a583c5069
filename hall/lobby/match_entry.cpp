/*
 * Provides the default match entry, a single static built on first use, whose RequestGame writes
 * the entry's id to the log and starts nothing.
 */
#include "hall/lobby/match_entry.h"

#include "platform/core/log.h"

namespace Hall {
namespace {

class LoggedMatchEntry final : public IMatchEntry {
 public:
  void RequestGame(const GameMessage::MSGGameData& entry) override {
    Platform::Log::Info("MatchEntry", "RequestGame ", entry.id, ": no match flow in this client yet");
  }
};

}  // namespace

IMatchEntry& IMatchEntry::Fallback() {
  static LoggedMatchEntry entry;
  return entry;
}

}  // namespace Hall
