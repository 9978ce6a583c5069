#pragma once
// The table's bot playing a match in the client, one step whenever the
// table has come to rest and the think time has passed: the variant's next
// move while it has one, else a stock tap, until the match is won, stuck (a
// whole stock pass without progress), or 1,000 steps long; a match it does
// not win it ends as the end-now button does.

#include <optional>

#include "hall/match/match_table.h"
#include "platform/core/time.h"
#include "variants/runner/bot_progress_meter.h"

namespace Hall {

class MatchTableBot {
 public:
  MatchTableBot(const MatchTable& table, double thinkSeconds);
  // One frame: a step when one is due. Done once the match has ended.
  void Tick();
  bool Done() const { return _done; }
  int Steps() const { return _steps; }

 private:
  // False when the bot has nothing left to do.
  bool Step();

  const MatchTable& _table;
  Platform::Micros _think;
  Platform::Micros _nextAt = 0;
  std::optional<Tessary::Runner::ProgressMeter> _progress;
  int _progressAtPassStart = 0;
  int _steps = 0;
  bool _ended = false;
  bool _done = false;
};

}  // namespace Hall
