#pragma once
// What the match records ask of the server and of the hall around them.
// The client fills both from the request manager and the hall's panels;
// tests script them. Every request call runs its answer exactly once.

#include <cstdint>
#include <functional>
#include <string>

#include "protocol/messages/game_record_records.h"
#include "protocol/messages/match_result_records.h"

namespace Hall {

class IRecordRequests {
 public:
  template <class T>
  using Answer = std::function<void(bool success, const T* data)>;
  virtual ~IRecordRequests() = default;

  // The record list; at start-up (`isInit`) the request manager keeps
  // resending transport failures itself.
  virtual void GetGameRecords(bool isInit, Answer<GameMessage::MSGGameRecordsDataList> call) = 0;
  // A match's ranking, asked with the player's score (a result fetch).
  virtual void GetRanking(std::int32_t score, std::int32_t pkId, const std::string& pkSeqId,
                          Answer<GameMessage::MSGGameResultData> call) = 0;
  // The "RoundReward" report that collects a record. `orderId` empty: a new
  // one; the id used is returned, and a resend of the same report passes it.
  virtual std::string ReportRoundReward(const std::string& pkSeqId, const std::string& orderId, int creditsT,
                                        int creditsF, int diamond, int exp, bool showLoading,
                                        std::function<void(bool success)> call) = 0;
  virtual void ClaimRace(const std::string& pkSeqId, Answer<GameMessage::MSGHundredRaceClaimData> call) = 0;
};

// The hall's side: panels, the loading indicator, flights and the score
// backup. Unset members do nothing (the score backup answers 0).
struct RecordHallHooks {
  std::function<void()> showLoading;
  std::function<void()> closeLoading;
  std::function<void(const std::string& text)> showTip;
  // Opens the results panel for a ranking (from the records: not after the
  // player's own match).
  std::function<void(const GameMessage::MSGGameResultData& result)> showResult;
  // The congratulations panel (68) with a collect-all run's totals.
  std::function<void(int creditsT, int creditsF, int diamond, int exp, int count)> showCongratulations;
  // The reward flight to the hall counters.
  std::function<void(int credits, int diamond)> flyRewards;
  std::function<int(const std::string& pkSeqId)> keptScore;
  std::function<void(const std::string& pkSeqId)> clearKeptScore;
};

}  // namespace Hall
