#pragma once
// What the match flow asks of hall features that live elsewhere: the
// rewarded advert that pays an advert entry, the records that keep each
// finished match, the 100-player results panel, and the advert or rate-us
// prompt after a round. Each is a slot its feature installs itself into;
// until then the fallback does the least surprising thing and says so in
// the log: the advert succeeds, the record is only logged, a race's result
// opens in the regular results panel, and the round-over prompt is skipped
// (its callback gets 0).

#include <functional>
#include <string>

#include "hall/userdata/service_slot.h"
#include "protocol/messages/match_result_records.h"

namespace Hall {

class IMatchAdvert {
 public:
  virtual ~IMatchAdvert() = default;
  // Plays a rewarded advert for `placement`; `done` gets whether it paid.
  virtual void ShowRewardedVideo(const std::string& placement, std::function<void(bool success)> done) = 0;
  static IMatchAdvert& Fallback();
};
using MatchAdvert = ServiceSlot<IMatchAdvert>;

class IMatchRecordSink {
 public:
  virtual ~IMatchRecordSink() = default;
  // An accepted result of the match just played.
  virtual void AddRecordByGameEnd(const GameMessage::MSGGameResultData& result) = 0;
  static IMatchRecordSink& Fallback();
};
using MatchRecordSink = ServiceSlot<IMatchRecordSink>;

class IHundredPlayerResults {
 public:
  virtual ~IHundredPlayerResults() = default;
  virtual void Open(const GameMessage::MSGGameResultData& result, bool isRoundOver) = 0;
  static IHundredPlayerResults& Fallback();
};
using HundredPlayerResults = ServiceSlot<IHundredPlayerResults>;

class IRoundOverPrompt {
 public:
  virtual ~IRoundOverPrompt() = default;
  // The interstitial advert or the rate-us prompt for the player's `rank`;
  // `call` runs once it is over.
  virtual void ShowAdOrRateUsOnRoundOver(int rank, std::function<void(int)> call) = 0;
  static IRoundOverPrompt& Fallback();
};
using RoundOverPrompt = ServiceSlot<IRoundOverPrompt>;

}  // namespace Hall
