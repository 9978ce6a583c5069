#pragma once
// A request manager double for the user data store: every call is recorded
// and waits; the test answers it, and the answer reaches the caller a few
// frames later, as a real answer would. Answers can also be scripted ahead:
// a call that finds a scripted answer is answered by itself.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "framework/routine_utils.h"
#include "hall/userdata/user_data_requests.h"

namespace Hall::Testing {

class ScriptedRequests final : public IUserDataRequests {
 public:
  // Frames between a call (or a test's answer) and its completion.
  static constexpr int kAnswerFrames = 2;

  struct Save {
    std::string recordJson;
    DoneCall call;
  };
  struct Balance {
    bool showLoading;
    bool synchronizeUI;
    bool setExp;
    DoneCall call;
  };

  // Every call in the order made.
  int getUserDataCalls = 0;
  std::vector<std::string> savedRecords;
  int balanceCalls = 0;
  int timeCalls = 0;

  // Calls not yet answered.
  std::deque<AnswerTextCall> pendingLoads;
  std::deque<Save> pendingSaves;
  std::deque<Balance> pendingBalances;
  std::deque<TimeCall> pendingTimes;

  // Scripted answers, used in order by the next calls.
  std::deque<std::string> scriptedLoads;
  std::deque<bool> scriptedSaves;

  // Runs before a balance call's completion, as the request manager applies
  // the balances of a code-0 answer.
  std::function<void(const Balance&)> applyBalance;

  void GetUserData(AnswerTextCall call) override {
    ++getUserDataCalls;
    if (!scriptedLoads.empty()) {
      Later([call = std::move(call), text = Pop(scriptedLoads)] { call(text); });
      return;
    }
    pendingLoads.push_back(std::move(call));
  }
  void UpdateUserData(std::string recordJson, DoneCall call) override {
    savedRecords.push_back(recordJson);
    if (!scriptedSaves.empty()) {
      Later([call = std::move(call), ok = Pop(scriptedSaves)] { call(ok); });
      return;
    }
    pendingSaves.push_back({std::move(recordJson), std::move(call)});
  }
  void RequestUserBalance(bool showLoading, bool synchronizeUI, bool setExp, DoneCall call) override {
    ++balanceCalls;
    pendingBalances.push_back({showLoading, synchronizeUI, setExp, std::move(call)});
  }
  void RequestServerTime(TimeCall call) override {
    ++timeCalls;
    pendingTimes.push_back(std::move(call));
  }

  // Answers the oldest waiting call of a kind.
  void AnswerLoad(std::string answerText) {
    Later([call = Pop(pendingLoads), answerText = std::move(answerText)] { call(answerText); });
  }
  void AnswerSave(bool ok) {
    Later([call = Pop(pendingSaves).call, ok] { call(ok); });
  }
  void AnswerBalance(bool ok) {
    Later([this, balance = Pop(pendingBalances), ok] {
      if (ok && applyBalance) applyBalance(balance);
      balance.call(ok);
    });
  }
  void AnswerTime(bool ok, GameMessage::MSGTimeData time = {}) {
    Later([call = Pop(pendingTimes), ok, time = std::move(time)] { call(ok, time); });
  }

  // The envelope of a record answer: data as the JSON text `data` (null
  // when unset), as the server writes it.
  static std::string LoadAnswer(const GameMessage::Text& data, int code = 0);

 private:
  template <class T>
  static T Pop(std::deque<T>& queue) {
    T front = std::move(queue.front());
    queue.pop_front();
    return front;
  }
  static void Later(std::function<void()> answer) {
    ClientFramework::RoutineUtils::Instance()->DelayFrame(kAnswerFrames, std::move(answer));
  }
};

inline std::string ScriptedRequests::LoadAnswer(const GameMessage::Text& data, int code) {
  GameMessage::MSGCmnGameDataResponse answer;
  answer.code = code;
  answer.data = data;
  return Platform::Json::Write(answer);
}

}  // namespace Hall::Testing
