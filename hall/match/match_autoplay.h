#pragma once
// `fennic --autoplay PKID`: the client plays one match of lobby entry PKID
// by itself. A fresh install signs in as a guest and goes on from the
// first-time page with its defaults; a due tutorial is marked done, as
// finishing it would. The match is asked for as a play tap asks, the
// table's bot plays it (every animation completing at once), the results
// are shown and, once every seat has finished (or a minute has passed),
// closed; the balances are refreshed and one JSON line goes to standard
// output: {"pkSeqId", "score", "rank", "status", "assets"}. Then the
// client quits; ExitStatus() is 2 when the entry cannot be played (unknown,
// locked, unaffordable, or the server refused the match).

#include <cstdint>
#include <functional>
#include <string>

#include "hall/zone/tutorial_game.h"
#include "protocol/messages/match_result_records.h"

namespace Hall {

class MatchAutoplay final : public ITutorialGame {
 public:
  static constexpr double kThinkSeconds = 0.05;
  // How long the finished results may take to come in.
  static constexpr double kResultsWaitSeconds = 60.0;

  static MatchAutoplay& Instance();
  static bool Active() { return Instance()._pkId != 0; }
  static double ThinkSeconds() { return kThinkSeconds; }

  // Plays entry `pkId`; `print` receives the report line.
  void Start(std::int32_t pkId, std::function<void(const std::string&)> print);
  // Once a frame.
  void Tick();
  int ExitStatus() const { return _exitStatus; }

  // The due tutorial: marked done, then the match.
  void GoGame() override;

  // The report line of `result` for the player `uid`, with the balances now.
  static std::string Report(const GameMessage::MSGGameResultData& result, int uid);

 private:
  enum class Phase { SignIn, Tutorial, Request, Requesting, Playing, Results, Closing, Done };
  void Fail(const std::string& why);
  void PollResult();
  void Finish();

  std::int32_t _pkId = 0;
  std::function<void(const std::string&)> _print;
  Phase _phase = Phase::SignIn;
  int _exitStatus = 0;
  bool _polling = false;
  double _resultsSince = 0;
  double _nextPollAt = 0;
};

}  // namespace Hall
