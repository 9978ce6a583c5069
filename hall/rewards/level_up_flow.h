#pragma once
// What follows a level gained: the level-up dialog (109) once the
// experience bar has filled, its claim, and after it the club-unlock tip
// (110) when the player has just reached the clubs' level; then, for a bar
// update that ends a round, GameRoundOverContinue (3015) with 2.
//
// The dialogs open through LevelUpDialogs, which the panel manager serves
// by default; a test hands in its own.

#include <functional>

#include "hall/userdata/service_slot.h"

namespace Hall {

class ILevelUpDialogs {
 public:
  virtual ~ILevelUpDialogs() = default;
  // Opens the level-up dialog; `close` runs once its claim is over.
  virtual void ShowLevelUp(int oldLevel, int newLevel, std::function<void()> close) = 0;
  // Opens the club-unlock tip; `close` runs when it closes.
  virtual void ShowClubUnlockTip(std::function<void()> close) = 0;

  // The panels 109 and 110 of the panel manager; without one, nothing
  // shows and `close` runs at once.
  static ILevelUpDialogs& Fallback();
};

using LevelUpDialogs = ServiceSlot<ILevelUpDialogs>;

namespace LevelUpFlow {

// The dialog for `oldLevel` -> `newLevel`, then HandleUILevelUpClose(run).
void ShowLevelUp(int oldLevel, int newLevel, bool run);
// After the dialog: the club tip at exactly the clubs' level, then 3015
// with 2 when `run`.
void HandleUILevelUpClose(bool run);

}  // namespace LevelUpFlow

}  // namespace Hall
