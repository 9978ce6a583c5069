#pragma once
// The free-diamonds claim ("GiftAd"): one claim in flight; a transport
// failure sends the same report (same order id) again on the capped,
// jittered back-off; an answer ends it. A paid answer counts the day's
// claim and flies what the answer credited (diamonds after minus before),
// which is nothing when nothing was due; a refusal re-syncs the balances.

#include <functional>
#include <string>

#include "hall/userdata/service_slot.h"
#include "platform/core/backoff.h"

namespace Hall {

enum class GiftAdAnswer { TransportFailure, Refused, Paid };

class IGiftAdReporter {
 public:
  virtual ~IGiftAdReporter() = default;
  // Reports `diamonds` under `orderId` (a fresh one when empty); `done`
  // gets the answer and the order id used. A paid answer has applied the
  // server's balances before `done` runs.
  virtual void Report(const std::string& orderId, int diamonds,
                      std::function<void(GiftAdAnswer, const std::string& orderId)> done) = 0;
  virtual void SyncBalances() = 0;

  static IGiftAdReporter& Fallback();
};

using GiftAdReporter = ServiceSlot<IGiftAdReporter>;

class GiftAdClaim {
 public:
  // What the day's free claim asks; the server pays what its rules allow.
  static constexpr int fixexCollectingDiamondAmount = 30;

  explicit GiftAdClaim(Platform::Backoff backoff = Platform::Backoff()) : _backoff(std::move(backoff)) {}
  ~GiftAdClaim();
  GiftAdClaim(const GiftAdClaim&) = delete;
  GiftAdClaim& operator=(const GiftAdClaim&) = delete;

  // False (nothing sent) while a claim is in flight.
  bool CollectDiamond();
  bool InFlight() const { return _inFlight; }
  // Sends the waiting resend once its back-off is due (every frame while one waits).
  void Tick();

 private:
  void Send();
  void Answered(GiftAdAnswer answer, const std::string& orderId);
  void WaitForResend(bool waiting);

  Platform::Backoff _backoff;
  std::string _orderId;
  int _diamondsBefore = 0;
  bool _inFlight = false;
  bool _resendWaiting = false;
  // Cleared when the claim object goes, so a late answer does nothing.
  std::shared_ptr<GiftAdClaim*> _self = std::make_shared<GiftAdClaim*>(this);
};

}  // namespace Hall
