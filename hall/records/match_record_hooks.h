#pragma once
// The match flow's two hooks into the records: an accepted result becomes a
// current record at once (the next poll brings the rest of the match), and a
// race's result opens the hundred-player results. Installed for as long as
// an object lives.

#include "hall/match/match_services.h"

namespace Hall {

class MatchRecordHooks final : public IMatchRecordSink, public IHundredPlayerResults {
 public:
  MatchRecordHooks();
  ~MatchRecordHooks() override;
  MatchRecordHooks(const MatchRecordHooks&) = delete;
  MatchRecordHooks& operator=(const MatchRecordHooks&) = delete;

  void AddRecordByGameEnd(const GameMessage::MSGGameResultData& result) override;
  // Races are never the tutorial's table, so the guide's form is not asked for.
  void Open(const GameMessage::MSGGameResultData& result, bool isRoundOver) override;
};

}  // namespace Hall
