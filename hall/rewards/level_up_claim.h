#pragma once
// The level-up dialog's claim: a "LevelUp" reward report for the diamonds
// the dialog shows. The server pays what it works out itself, and the
// diamonds that fly are what the answer credited (after minus before).
// Only a transport failure sends the same report (same order id) again, on
// the back-off; an answer with a result code ends the claim: the balances
// are fetched again without a flight and the dialog's close action still
// runs, so the round goes on.

#include <functional>
#include <memory>
#include <string>

#include "hall/userdata/service_slot.h"
#include "platform/core/backoff.h"
#include "protocol/transport/message_state.h"

namespace Hall {

class ILevelUpRequests {
 public:
  using Answer = std::function<void(const Protocol::MsgState& state, bool paid)>;
  virtual ~ILevelUpRequests() = default;
  // Reports the claim with `orderId` (empty: a new one); returns the id used.
  virtual std::string ReportLevelUp(const std::string& orderId, int diamonds, Answer answer) = 0;

  // The process's request manager.
  static ILevelUpRequests& Fallback();
};

using LevelUpRequests = ServiceSlot<ILevelUpRequests>;

class LevelUpClaim : public std::enable_shared_from_this<LevelUpClaim> {
 public:
  // Starts a claim; `done` runs once, after the diamonds flew or after the
  // claim was refused.
  static std::shared_ptr<LevelUpClaim> Start(int diamonds, std::function<void()> done,
                                             Platform::Backoff backoff = Platform::Backoff());

  int Attempts() const { return _attempts; }
  const std::string& OrderId() const { return _orderId; }

 private:
  LevelUpClaim(int diamonds, std::function<void()> done, Platform::Backoff backoff);
  void Send();
  void Answered(const Protocol::MsgState& state, bool paid);

  int _diamonds;
  std::function<void()> _done;
  Platform::Backoff _backoff;
  std::string _orderId;
  int _before = 0;
  int _attempts = 0;
};

}  // namespace Hall
