#pragma once
// The round manager the login creates: it keeps the rounds the hall
// reports (UpdateUserRounds) and answers every GameRoundOverContinue with
// GameOverContinueWithRound and that count, which the hall's per-round
// offers and the lobby guide wait for. The event framework installs its
// own, which also runs the dialog chain; the fallback only relays.

#include "hall/userdata/service_slot.h"

namespace Hall {

class IGameRoundManager {
 public:
  virtual ~IGameRoundManager() = default;
  // Once per process, from the login's start-up data steps; later calls do nothing.
  virtual void Create() = 0;
  virtual int UserRounds() const = 0;

  static IGameRoundManager& Fallback();
};

using GameRoundManager = ServiceSlot<IGameRoundManager>;

}  // namespace Hall
