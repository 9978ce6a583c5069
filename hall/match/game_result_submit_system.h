#pragma once
// Sends the final score of the match just played until the server accepts
// it, and opens the results once it has. A transport failure is resent by
// the transport; a refusal is sent again by this system after the shared
// back-off, with the same score. The results wait behind the loading
// indicator until a result is accepted: a details request made before that
// is kept (resultCall) across every resend and cleared only when the next
// match submits. A submission without a match record (the tutorial) sends
// nothing.
//
// Once accepted, one step a frame: the analytics event (once per match),
// the HALL_BACK report, then the result is kept, a waiting details request
// runs, the score backup goes, the advert interval, the best scores and the
// score total are booked, the entry is cleared and the records get the
// result.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/backoff.h"
#include "protocol/messages/match_result_records.h"

namespace Hall {

class GameResultSubmitSystem {
 public:
  static GameResultSubmitSystem& Instance();

  // Listens to the table's events (OstrelGameResultSubmit,
  // GameResultDetailsShow, GameResultDetailsShowNovice); Unsubscribe stops.
  void Subscribe();
  void Unsubscribe();

  void OnSubmit(int score);
  void OnDetailsShow();
  void OnDetailsShowNovice(int score);
  // Opens the results panel for `result` (the race panel for a race).
  static void ShowResult(const GameMessage::MSGGameResultData& result, bool isRoundOver, bool isNoviceGuide);

  // The submissions sent for the running match (resends included).
  int Attempts() const { return _attempts; }
  bool Submitting() const { return _submitting; }
  // Tests pin the back-off.
  void SetBackoffRandom(Platform::Backoff::RandomSource random) { _backoff = Platform::Backoff(std::move(random)); }
  // Forgets everything (tests, a new sign-in run).
  void Reset();

  std::optional<GameMessage::MSGGameResultData> resultData;
  std::function<void()> resultCall;
  std::vector<std::string> submitScoreEventPKSeqId;

 private:
  struct Submission {
    int score = 0;
    std::int32_t pkId = 0;
    std::string pkSeqId;
    std::int32_t gameId = 0;
  };
  void Send(std::uint64_t match);
  void Accepted(std::uint64_t match, int score, GameMessage::MSGGameResultData result);
  void Succeed(int score, const GameMessage::MSGGameResultData& result);

  Submission _submission;
  // Counts matches, so an answer or a resend of an older one is dropped.
  std::uint64_t _match = 0;
  int _attempts = 0;
  bool _submitting = false;
  bool _subscribed = false;
  Platform::Backoff _backoff;
};

}  // namespace Hall
